/*
 * Makes a file name from a caption; blanks are collapsed last, so gaps left by removed quotes
 * close too.
 */
#include "frame/CaptionFileName.h"

QString CaptionFileName(const QString& caption)
{
    QString name = caption;
    name.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QChar(u'\0'), QLatin1Char('-'));
    name = name.simplified();
    return name.isEmpty() ? QStringLiteral("picture") : name;
}

#pragma once

#include <QString>

#include <string>

// The bytes of a command-line argument as the program was given them. Qt hands the
// arguments over as text, which loses the bytes of a file name that is no UTF-8; a
// file named that way must still be the file opened or written.
class ArgumentBytes {
public:
    static void Remember(int argc, char** argv);

    // The argument's own bytes, found again among those given, whole or as the value
    // after "--option="; a text that is neither is encoded as a file name.
    static std::string Of(const QString& argument);

    // The argument as a message quotes it: its own bytes, through ShownName.
    static std::string Shown(const QString& argument);
};

#include "history/DateWords.h"

#include <string>
#include <vector>

namespace {

// clang-format off
// One row per language, laid out as a table so that a row reads as the names it holds.
constexpr DateLanguage kLanguages[] = {
    {"English",
     {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
     {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
      "December"}},
    {"German",
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
     {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
      "Dezember"}},
    {"French",
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
     {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
      "décembre"}},
    {"Spanish",
     {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
      "diciembre"}},
    {"Italian",
     {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
     {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
      "novembre", "dicembre"}},
    {"Dutch",
     {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"},
     {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober", "november",
      "december"}},
    {"Portuguese",
     {"domingo", "segunda", "terça", "quarta", "quinta", "sexta", "sábado"},
     {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro",
      "dezembro"}},
};

// The accented letters of these languages, as UTF-8, and the plain letter each folds to.
constexpr std::pair<std::string_view, char> kFolding[] = {
    {"à", 'a'}, {"á", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"ä", 'a'}, {"ç", 'c'}, {"è", 'e'}, {"é", 'e'}, {"ê", 'e'},
    {"ë", 'e'}, {"ì", 'i'}, {"í", 'i'}, {"î", 'i'}, {"ï", 'i'}, {"ñ", 'n'}, {"ò", 'o'}, {"ó", 'o'}, {"ô", 'o'},
    {"õ", 'o'}, {"ö", 'o'}, {"ù", 'u'}, {"ú", 'u'}, {"û", 'u'}, {"ü", 'u'}, {"À", 'a'}, {"Á", 'a'}, {"Â", 'a'},
    {"Ã", 'a'}, {"Ä", 'a'}, {"Ç", 'c'}, {"È", 'e'}, {"É", 'e'}, {"Ê", 'e'}, {"Ë", 'e'}, {"Ì", 'i'}, {"Í", 'i'},
    {"Î", 'i'}, {"Ï", 'i'}, {"Ñ", 'n'}, {"Ò", 'o'}, {"Ó", 'o'}, {"Ô", 'o'}, {"Õ", 'o'}, {"Ö", 'o'}, {"Ù", 'u'},
    {"Ú", 'u'}, {"Û", 'u'}, {"Ü", 'u'},
};
// clang-format on

constexpr std::string_view kFillers[] = {"de", "del", "feira"};

// The word in lower case without accents, and without a dot that cuts it short ("févr.").
std::string Folded(std::string_view word)
{
    std::string text;
    for (std::size_t at = 0; at < word.size();) {
        const char c = word[at];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (c != '.')
                text += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            ++at;
            continue;
        }
        bool folded = false;
        for (const auto& [letter, plain] : kFolding) {
            if (word.substr(at).starts_with(letter)) {
                text += plain;
                at += letter.size();
                folded = true;
                break;
            }
        }
        if (!folded)
            text += word[at++];
    }
    return text;
}

// Every language's names, folded once.
template <std::size_t N>
using FoldedNames = std::vector<std::array<std::string, N>>;

template <std::size_t N>
FoldedNames<N> FoldedAll(std::array<std::string_view, N> DateLanguage::*names)
{
    FoldedNames<N> folded;
    for (const DateLanguage& language : kLanguages) {
        std::array<std::string, N> row;
        for (std::size_t place = 0; place < N; ++place)
            row[place] = Folded((language.*names)[place]);
        folded.push_back(std::move(row));
    }
    return folded;
}

// The place of the name the word is or begins, in one list of every language, when
// all the names it fits stand in one place; -1 otherwise.
template <std::size_t N>
int PlaceOf(std::string_view word, std::size_t shortest, const FoldedNames<N>& names)
{
    // Names start with a letter; a number is none, and most words of a row are numbers.
    if (word.empty() || (word[0] >= '0' && word[0] <= '9'))
        return -1;
    const std::string folded = Folded(word);
    if (folded.size() < shortest)
        return -1;
    int found = -1;
    for (const auto& list : names) {
        for (std::size_t place = 0; place < N; ++place) {
            if (!list[place].starts_with(folded))
                continue;
            if (found >= 0 && found != static_cast<int>(place))
                return -1;
            found = static_cast<int>(place);
        }
    }
    return found;
}

} // namespace

int DateWords::Month(std::string_view word)
{
    // Three letters at least: "ma" could be any of several months.
    constexpr std::size_t kShortestMonth = 3;
    static const FoldedNames<12> kMonths = FoldedAll(&DateLanguage::months);
    return PlaceOf(word, kShortestMonth, kMonths) + 1;
}

int DateWords::Weekday(std::string_view word)
{
    // Two letters are the usual short weekdays in German and Dutch ("Mi", "Sa", "wo").
    constexpr std::size_t kShortestWeekday = 2;
    static const FoldedNames<7> kWeekdays = FoldedAll(&DateLanguage::weekdays);
    return PlaceOf(word, kShortestWeekday, kWeekdays);
}

bool DateWords::IsFiller(std::string_view word)
{
    constexpr std::size_t kLongestFiller = 5;
    if (word.size() > kLongestFiller || word.empty() || (word[0] >= '0' && word[0] <= '9'))
        return false;
    const std::string folded = Folded(word);
    for (std::string_view filler : kFillers) {
        if (folded == filler)
            return true;
    }
    return false;
}

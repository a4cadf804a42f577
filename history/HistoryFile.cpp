#include "history/HistoryFile.h"

#include "history/DrawCalendar.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr std::string_view kHeader =
    "# Velmora 'Lotto 6/44' draw history.\n"
    "# One draw per line: index, date (year-month-day), the six numbers ascending.\n";

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t')
            ++at;
        if (at > start)
            fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

bool ParseWhole(std::string_view field, int& value)
{
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    return error == std::errc{} && stop == end;
}

std::string Quoted(std::string_view field)
{
    // A long or binary field is cut short so the message stays readable.
    std::string text;
    for (char c : field.substr(0, 20))
        text += (c >= 32 && c < 127) ? c : '?';
    if (field.size() > 20)
        text += "...";
    return "\"" + text + "\"";
}

// The fault of one line, or an empty text when the line is the draw `index`.
std::string CheckLine(std::string_view line, int index, DrawNumbers& draw)
{
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 8)
        return "expected the index, the date and six numbers (8 fields), found " + std::to_string(fields.size());
    int readIndex = 0;
    if (!ParseWhole(fields[0], readIndex))
        return "the index " + Quoted(fields[0]) + " is not a whole number";
    if (readIndex != index)
        return "the index is " + std::to_string(readIndex) + ", expected " + std::to_string(index)
            + " (the indices count the draws from 0 without gaps)";
    const std::string date = HistoryFile::DateField(index);
    if (fields[1] != date)
        return "the date " + Quoted(fields[1]) + " is not the date of draw " + std::to_string(index) + ", "
            + DrawDateText(index) + " (" + date + ")";
    for (std::size_t place = 0; place < draw.size(); ++place) {
        int number = 0;
        if (!ParseWhole(fields[place + 2], number))
            return "the number " + Quoted(fields[place + 2]) + " is not a whole number";
        if (number < kLowestNumber || number > kHighestNumber)
            return "the number " + std::to_string(number) + " lies outside 1..44";
        draw[place] = static_cast<std::uint8_t>(number);
        if (place > 0 && draw[place] == draw[place - 1])
            return "the number " + std::to_string(number) + " appears twice";
        if (place > 0 && draw[place] < draw[place - 1])
            return "the numbers are not in ascending order";
    }
    return {};
}

} // namespace

std::string HistoryFile::DateField(int index)
{
    const DrawDate date = DrawDateOf(index);
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string HistoryFile::Text(const DrawHistory& history)
{
    std::string text(kHeader);
    const auto archive = history.DrawArchive();
    for (std::size_t index = 0; index < archive.size(); ++index) {
        text += std::to_string(index);
        text += ' ';
        text += DateField(static_cast<int>(index));
        for (auto number : archive[index]) {
            text += ' ';
            text += std::to_string(number);
        }
        text += '\n';
    }
    return text;
}

HistoryFileReading HistoryFile::Read(std::string_view text)
{
    HistoryFileReading reading;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (Fields(line).empty() || line.find_first_not_of(" \t") == line.find('#'))
            continue;
        const int index = static_cast<int>(reading.draws.size());
        if (index >= DrawHistory::kMaxTotalDraws) {
            reading.line = lineNumber;
            reading.problem = "the file holds more than " + std::to_string(DrawHistory::kMaxTotalDraws)
                + " draws, the most the analyzer can give a right date";
            reading.draws.clear();
            return reading;
        }
        DrawNumbers draw{};
        std::string problem = CheckLine(line, index, draw);
        if (!problem.empty()) {
            reading.line = lineNumber;
            reading.problem = std::move(problem);
            reading.draws.clear();
            return reading;
        }
        reading.draws.push_back(draw);
    }
    if (reading.draws.size() < static_cast<std::size_t>(DrawHistory::kMinTotalDraws)) {
        reading.problem = "the file holds " + std::to_string(reading.draws.size()) + " draws; a history needs at least "
            + std::to_string(DrawHistory::kMinTotalDraws);
        reading.draws.clear();
        return reading;
    }
    reading.outcome = ReadOutcome::Read;
    return reading;
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One record of a comma-separated file and the line it starts on (1-based).
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// What is wrong with one record; the reader skips it and goes on.
struct CsvProblem {
    int line = 0;
    std::string message;
};

struct CsvDocument {
    std::vector<CsvRecord> records;
    std::vector<CsvProblem> problems;
};

// Reads comma-separated text the common way: fields in double quotes may hold commas, line
// breaks and doubled quotes (""); CRLF and LF both end a record. A bad record is reported with
// its line and left out, so one typo in a text file never hides the lines after it.
class CsvReader {
public:
    static CsvDocument Parse(std::string_view text);
};

}  // namespace engine

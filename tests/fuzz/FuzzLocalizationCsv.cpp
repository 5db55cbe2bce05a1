// Language files are edited by translators in spreadsheet tools; any bytes must give a table
// of the good lines and a list of the bad ones.
#include <cstdlib>

#include "engine/text/CsvReader.h"
#include "engine/text/TermTable.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const engine::CsvDocument document = engine::CsvReader::Parse(text);
    int previousLine = 0;
    for (const engine::CsvRecord& record : document.records) {
        // Records come in file order, each on a line of the file.
        if (record.line <= previousLine || record.fields.empty())
            std::abort();
        previousLine = record.line;
    }
    const engine::TermTable table = engine::TermTable::Parse(text, "fuzz.csv");
    if (table.size() > document.records.size())
        std::abort();
    return 0;
}

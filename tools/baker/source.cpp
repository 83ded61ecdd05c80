/*
 * Reads and writes files, parses XML and numbers, and ties faults to a file and line. XmlSource
 * keeps the raw text beside the parsed document, because a node knows only its offset and At
 * counts the line breaks before it. Faults in a source's content go through Location::Fail as a
 * SourceError, while files that cannot be read or written raise a plain runtime_error.
 */
#include "tools/baker/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace baker {

namespace fs = std::filesystem;

std::string Location::Text() const {
    return file + ":" + std::to_string(line);
}

void Location::Fail(std::string_view cause) const {
    throw SourceError(Text() + ": " + std::string(cause));
}

float Location::Number(std::string_view text) const {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "1.5x" is caught by comparing the
    // end. It also accepts "inf" and "nan", which the last test turns away. Empty text and leading
    // blanks fail as well.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        Fail("\"" + std::string(text) + "\" is not a number");
    return value;
}

// Commas and blanks both separate, in any mixture. Empty text gives an empty list, not a failure.
std::vector<float> Location::Numbers(std::string_view text) const {
    std::vector<float> numbers;
    for (const auto& word : Words(text, " ,\t\r\n"))
        numbers.push_back(Number(word));
    return numbers;
}

XmlSource::XmlSource(const fs::path& file) : m_File(file.string()), m_Text(ReadFile(file)) {
    // load_buffer parses a copy, so m_Text stays as read and the offsets keep matching it. The
    // extra flag keeps text made only of blanks when it is its parent's sole child.
    const auto result =
        m_Document.load_buffer(m_Text.data(), m_Text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        At(result.offset).Fail(result.description());
}

Location XmlSource::At(std::ptrdiff_t offset) const {
    const auto end = m_Text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_Text));
    return {m_File, 1 + static_cast<int>(std::count(m_Text.begin(), end, '\n'))};
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(file).parent_path());
    const fs::path partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream.write(content.data(), std::ssize(content));
    // Closing flushes what is buffered, so a full disk shows up in the check below, as does a
    // failed open. The rename must wait for both.
    stream.close();
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be written");
    fs::rename(partial, file);
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Hidden files are skipped. The default extension is empty and so matches any other name.
        if (entry.is_regular_file() && name.ends_with(extension) && !name.starts_with('.'))
            files.push_back(entry.path());
    }
    // Directories are listed in no particular order; sorting gives the same sequence on each run.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // At the last word `end` is npos; substr cuts the count to what is left, and the next
        // search from npos ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string ToLower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<pugi::xml_node> Elements(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const auto child : parent.children()) {
        // Direct children only, without the text and comments between them.
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    }
    return elements;
}

std::string Serialise(pugi::xml_node node, unsigned format) {
    std::ostringstream text;
    node.print(text, "  ", format);
    return std::move(text).str();
}

}  // namespace baker

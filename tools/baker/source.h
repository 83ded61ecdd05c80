#pragma once

// Reading the files under assets/, and complaining about them with file, line and cause.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace baker {

// A fault in an asset source. Its message reads "file:line: cause".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Location {
    std::string file;
    int line = 1;

    std::string Text() const;
    [[noreturn]] void Fail(std::string_view cause) const;
    // Reads the whole of `text` as a finite number, or fails here.
    float Number(std::string_view text) const;
    std::vector<float> Numbers(std::string_view text) const;
};

// A well-formed XML file that knows the line of each of its nodes.
class XmlSource {
public:
    explicit XmlSource(const std::filesystem::path& file);

    pugi::xml_node Root() const { return m_Document.document_element(); }
    Location Where(pugi::xml_node node) const { return At(node.offset_debug()); }

private:
    Location At(std::ptrdiff_t offset) const;

    std::string m_File;
    std::string m_Text;
    pugi::xml_document m_Document;
};

std::string ReadFile(const std::filesystem::path& file);
// Writes beside the file and renames, so that an interrupted bake leaves nothing half written.
void WriteFile(const std::filesystem::path& file, std::string_view content);
// Every file below a folder whose name ends in `extension`, sorted. A missing folder has none.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, std::string_view extension = {});

// The pieces of a text between any of the separators, without the empty ones.
std::vector<std::string> Words(std::string_view text, std::string_view separators = " \t\r\n");
std::string ToLower(std::string text);
std::vector<pugi::xml_node> Elements(pugi::xml_node parent);
std::string Serialise(pugi::xml_node node, unsigned format = pugi::format_raw);

}  // namespace baker

/*
 * Reads every document into memory at the start, with the addresses filled in, and parses one into
 * a tree when Root is first asked for it. Text and Root draw on the same filled-in text, so what
 * is served and what the rules read agree. A folder's files are already parsed while they are
 * joined, so a malformed one there throws from the constructor, whereas a malformed single file
 * throws from Root.
 */
#include "sandbox/rules/documents.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include "base/containers.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace sandbox {
namespace {

void ParseOrThrow(pugi::xml_document& document, const std::string& text, const std::string& name) {
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw std::runtime_error(name + " at byte " + std::to_string(result.offset) + ": " + result.description());
}

// The children of the files' roots, in the order of the file names, under the root of the first.
std::string JoinFiles(const std::filesystem::path& folder) {
    // A directory is listed in no particular order; the set sorts the paths, so the joined
    // document comes out the same each time.
    std::set<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".xml")
            files.insert(file);
    }
    pugi::xml_document joined;
    for (const auto& file : files) {
        pugi::xml_document part;
        ParseOrThrow(part, ReadTextFile(file).value_or(""), file);
        // Only the name of the first root is taken over; attributes on the roots are dropped.
        if (!joined.document_element())
            joined.append_child(part.document_element().name());
        // Copied, because the nodes of a part die with it at the end of each round.
        for (const pugi::xml_node section : part.document_element())
            joined.document_element().append_copy(section);
    }
    std::ostringstream text;
    joined.save(text, "", pugi::format_raw);
    return text.str();
}

std::string WithAddresses(std::string text, const Options& options) {
    text = ReplaceAll(text, "{{HTTP}}", options.HttpBase());
    text = ReplaceAll(text, "{{HOST}}", Options::Host);
    return ReplaceAll(text, "{{LOGON_PORT}}", std::to_string(options.NamedLogonPort()));
}

}  // namespace

Documents::Documents(const Options& options) {
    for (const auto& entry : std::filesystem::directory_iterator(options.documents)) {
        const std::string name = entry.path().filename();
        if (entry.is_directory())
            m_Texts[name + ".xml"] = WithAddresses(JoinFiles(entry), options);
        else if (const auto text = ReadTextFile(entry))
            m_Texts[name] = WithAddresses(*text, options);
    }
}

const std::string* Documents::Text(const std::string& name) const {
    return Find(m_Texts, name);
}

pugi::xml_node Documents::Root(const std::string& name) {
    // Parsed at most once: later calls find the entry and return the same tree. Map entries do not
    // move, so nodes handed out earlier stay valid as more documents are parsed.
    const auto [entry, isNew] = m_Parsed.try_emplace(name);
    if (const std::string* text = Text(name); isNew && text)
        ParseOrThrow(entry->second, *text, name);
    return entry->second.document_element();
}

pugi::xml_node Documents::Row(pugi::xml_node parent, const char* attribute, u32 id) {
    return parent.find_child([&](pugi::xml_node row) { return Parse<u32>(row.attribute(attribute).value()) == id; });
}

}  // namespace sandbox

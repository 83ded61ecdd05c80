// The documents that the sandbox serves, for tests that read them as they are or with one fault put in.
#pragma once

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "base/files.h"
#include "base/text.h"
#include "config/config_element.h"
#include "config/game_config_reader.h"

inline const std::filesystem::path ProjectFolder = MORVANE_PROJECT_FOLDER;

inline std::string SettingsDocument() {
    return ReadTextFile(ProjectFolder / "sandbox/documents/settings.xml").value();
}

inline std::string GameDocument() {
    const std::filesystem::directory_iterator folder(ProjectFolder / "sandbox/documents/game_config");
    std::string sections;
    for (const auto& file : std::set<std::filesystem::path>(begin(folder), end(folder)))
        sections += ReplaceAll(ReplaceAll(ReadTextFile(file).value(), "<GameConfig>", ""), "</GameConfig>", "");
    // The sandbox fills in its own address as it serves them; these are its shipped ports.
    return ReplaceAll("<GameConfig>" + sections + "</GameConfig>", "{{HTTP}}", "http://127.0.0.1:28600");
}

inline GameTables ReadTables(const std::string& document) {
    const std::string locations = ReadTextFile(ProjectFolder / "assets/GlobalRes/ServerSetting/LocList.xml").value();
    return GameConfigReader(document, "bad\r\nworse\n", locations).Finish();
}

inline std::string Saved(const pugi::xml_document& xml) {
    std::ostringstream text;
    xml.save(text);
    return text.str();
}

// `document` with an attribute set on every element that an XPath selects, or taken away where `value` is null.
inline std::string WithAttribute(const std::string& document, const char* path, const char* name, const char* value) {
    pugi::xml_document xml;
    if (!xml.load_string(document.c_str()))
        throw ConfigError("not a document");
    const pugi::xpath_node_set elements = xml.select_nodes(path);
    if (elements.empty())
        throw ConfigError(std::string("nothing at ") + path);
    for (const pugi::xpath_node& element : elements) {
        pugi::xml_node node = element.node();
        if (!value)
            node.remove_attribute(name);
        else if (node.attribute(name))
            node.attribute(name).set_value(value);
        else
            node.append_attribute(name) = value;
    }
    return Saved(xml);
}

// `document` with the section that has the name of `section`'s root replaced by it: a fixture of the test's own,
// among shipped sections that the test does not look at.
inline std::string WithSection(const std::string& document, const std::string& section) {
    pugi::xml_document xml, fixture;
    if (!xml.load_string(document.c_str()) || !fixture.load_string(section.c_str()))
        throw ConfigError("not a document");
    pugi::xml_node root = xml.document_element();
    const pugi::xml_node shipped = root.child(fixture.document_element().name());
    if (!shipped)
        throw ConfigError(std::string("no section ") + fixture.document_element().name());
    root.insert_copy_after(fixture.document_element(), shipped);
    root.remove_child(shipped);
    return Saved(xml);
}

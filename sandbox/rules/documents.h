// The operator's XML documents, which the sandbox both serves and takes its own numbers from, so that its rules and
// the client cannot disagree. In each, {{HTTP}} and {{HOST}} stand for where this sandbox listens, and {{LOGON_PORT}}
// for where clients are to find its logon server.
// A folder of XML files is one document, named after it, that holds the sections of them all.
#pragma once

#include <map>
#include <optional>

#include <pugixml.hpp>

#include "sandbox/rules/options.h"

namespace sandbox {

class Documents {
public:
    static constexpr const char* GameName = "game_config.xml";
    static constexpr const char* SettingsName = "settings.xml";

    explicit Documents(const Options& options);

    // The root element of the game configuration, and of the settings document.
    pugi::xml_node Game() { return Root(GameName); }
    pugi::xml_node Settings() { return Root(SettingsName); }
    // Throws for a document that is not well formed. One that is missing reads as empty.
    pugi::xml_node Root(const std::string& name);

    // The first child of `parent` whose `attribute` is `id`, or the empty node.
    static pugi::xml_node Row(pugi::xml_node parent, const char* attribute, u32 id);

    const std::string* Text(const std::string& name) const;
    // For tests: serves another text from now on. The rules keep what they have already read.
    void Replace(const std::string& name, std::string text) { m_Texts[name] = std::move(text); }

private:
    std::map<std::string, std::string> m_Texts;
    std::map<std::string, pugi::xml_document> m_Parsed;
};

}  // namespace sandbox

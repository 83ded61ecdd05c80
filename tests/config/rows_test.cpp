#include "config/readers/rows.h"

#include <functional>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "config/settings/settings_reader.h"
#include "tests/config/documents.h"

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

// The first row of a kind in the shipped document. A kind that the document does not use gets one row, appended
// where the path leads, with every attribute that any declaration gives that path, each set to 1.
pugi::xml_node FirstRow(pugi::xml_document& xml, const std::vector<DeclaredRow>& declared, const DeclaredRow& rows) {
    pugi::xml_node node = xml.document_element();
    if (pugi::xml_node row = node.first_element_by_path(rows.Path))
        return row;
    for (const std::string& name : Split(rows.Path, '/')) {
        node = node.child(name.c_str()) ? node.child(name.c_str()) : node.append_child(name.c_str());
    }
    for (const DeclaredRow& other : declared) {
        if (std::string_view(other.Path) != rows.Path)
            continue;
        for (const auto& attribute : other.Attributes) {
            if (!node.attribute(attribute.Name))
                node.append_attribute(attribute.Name) = "1";
        }
    }
    return node;
}

// The shipped document with one attribute taken from the first row of a kind; none when that row lacks it.
std::optional<std::string> WithoutAttribute(const std::string& document, const std::vector<DeclaredRow>& declared,
                                            const DeclaredRow& rows, const char* name) {
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_string(document.c_str()));
    if (!FirstRow(xml, declared, rows).remove_attribute(name))
        return std::nullopt;
    std::ostringstream text;
    xml.save(text);
    return text.str();
}

// The last element of a path, which the error names.
std::string RowName(const char* path) {
    const std::string_view whole = path;
    return std::string(whole.substr(whole.rfind('/') + 1));
}

}  // namespace

namespace {

using Reader = std::function<void(const std::string&)>;

void ExpectMissingRequiredAttributesNamed(const std::string& document, const std::vector<DeclaredRow>& declared,
                                          const Reader& read) {
    for (const DeclaredRow& rows : declared) {
        for (const auto& attribute : rows.Attributes) {
            if (!attribute.IsRequired)
                continue;
            const auto damaged = WithoutAttribute(document, declared, rows, attribute.Name);
            ASSERT_TRUE(damaged) << rows.Path << " has no attribute " << attribute.Name;
            EXPECT_THAT([&] { read(*damaged); },
                        ThrowsMessage<ConfigError>(
                            AllOf(HasSubstr(RowName(rows.Path)),
                                  HasSubstr(fmt::format("attribute \"{}\" is missing", attribute.Name)))))
                << rows.Path << " " << attribute.Name;
        }
    }
}

void ExpectMissingOptionalAttributesAllowed(const std::string& document, const std::vector<DeclaredRow>& declared,
                                            const Reader& read) {
    for (const DeclaredRow& rows : declared) {
        for (const auto& attribute : rows.Attributes) {
            const auto damaged = WithoutAttribute(document, declared, rows, attribute.Name);
            if (attribute.IsRequired || !damaged)
                continue;
            // Taking it may still break a rule across rows, such as a key that repeats; it is never called missing.
            try {
                read(*damaged);
            } catch (const ConfigError& error) {
                EXPECT_THAT(error.what(), Not(HasSubstr(fmt::format("\"{}\" is missing", attribute.Name))))
                    << rows.Path;
            }
        }
    }
}

void ReadSettings(const std::string& document) {
    SettingsReader(document).Finish();
}

}  // namespace

TEST(DeclaredRows, AMissingRequiredAttributeIsNamedWithItsRow) {
    ExpectMissingRequiredAttributesNamed(GameDocument(), DeclaredRows(), ReadTables);
    ExpectMissingRequiredAttributesNamed(SettingsDocument(), DeclaredSettingsRows(), ReadSettings);
}

TEST(DeclaredRows, AMissingOptionalAttributeIsNotAFault) {
    ExpectMissingOptionalAttributesAllowed(GameDocument(), DeclaredRows(), ReadTables);
    ExpectMissingOptionalAttributesAllowed(SettingsDocument(), DeclaredSettingsRows(), ReadSettings);
}

namespace {

struct Sample {
    i32 Minutes{};
    i64 Limit{};
};

constexpr auto SampleRows =
    DeclareRows<Sample>("Sample", Must<&Sample::Minutes, u16>("Minutes"), MayOr<&Sample::Limit, i64{-1}>("Limit"));

}  // namespace

TEST(DeclaredRows, AnAttributeIsCheckedAsDeclaredAndAMissingOneTakesItsDefault) {
    const auto read = [](const char* text) { return SampleRows.Read(ConfigDocument(text, "sample").Root()); };
    EXPECT_EQ(read(R"(<Sample Minutes="65535"/>)").Minutes, 65535);
    EXPECT_EQ(read(R"(<Sample Minutes="5"/>)").Limit, -1);
    EXPECT_EQ(read(R"(<Sample Minutes="5" Limit="7"/>)").Limit, 7);
    // The record could hold it, but the document may not go beyond what was declared.
    EXPECT_THAT([&] { read(R"(<Sample Minutes="65536"/>)"); }, ThrowsMessage<ConfigError>(HasSubstr("\"Minutes\"")));
    EXPECT_THAT([&] { read(R"(<Sample Minutes="5" Limit="many"/>)"); },
                ThrowsMessage<ConfigError>(HasSubstr("\"Limit\"")));
}

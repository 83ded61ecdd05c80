#include "config/readers/rows.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "tests/config/documents.h"

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

// The shipped document with one attribute taken from the first row of a kind; none when that row lacks it.
std::optional<std::string> WithoutAttribute(const std::string& document, const DeclaredRow& rows, const char* name) {
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_string(document.c_str()));
    pugi::xml_node row = xml.document_element().first_element_by_path(rows.Path);
    EXPECT_TRUE(row) << "no row at " << rows.Path;
    if (!row.remove_attribute(name))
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

TEST(DeclaredRows, AMissingRequiredAttributeIsNamedWithItsRow) {
    const std::string document = GameDocument();
    for (const DeclaredRow& rows : DeclaredRows()) {
        for (const auto& attribute : rows.Attributes) {
            if (!attribute.IsRequired)
                continue;
            const auto damaged = WithoutAttribute(document, rows, attribute.Name);
            ASSERT_TRUE(damaged) << rows.Path << " has no attribute " << attribute.Name;
            EXPECT_THAT([&] { ReadTables(*damaged); },
                        ThrowsMessage<ConfigError>(
                            AllOf(HasSubstr(RowName(rows.Path)),
                                  HasSubstr(fmt::format("attribute \"{}\" is missing", attribute.Name)))))
                << rows.Path << " " << attribute.Name;
        }
    }
}

TEST(DeclaredRows, AMissingOptionalAttributeIsNotAFault) {
    const std::string document = GameDocument();
    for (const DeclaredRow& rows : DeclaredRows()) {
        for (const auto& attribute : rows.Attributes) {
            const auto damaged = WithoutAttribute(document, rows, attribute.Name);
            if (attribute.IsRequired || !damaged)
                continue;
            // Taking it may still break a rule across rows, such as a key that repeats; it is never called missing.
            try {
                ReadTables(*damaged);
            } catch (const ConfigError& error) {
                EXPECT_THAT(error.what(), Not(HasSubstr(fmt::format("\"{}\" is missing", attribute.Name))))
                    << rows.Path;
            }
        }
    }
}

#include "engine/resources/markup_scope.h"

#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

namespace {

// Evaluates one expression by recursive descent. Throws std::invalid_argument with the cause.
class Calculator {
public:
    Calculator(std::string_view text, const MarkupScope& scope) : m_Rest(text), m_Scope(scope) {}

    f64 Evaluate() {
        const f64 value = Sum();
        if (!m_Rest.empty())
            throw std::invalid_argument(fmt::format("\"{}\" is unexpected", m_Rest));
        return value;
    }

private:
    f64 Sum() {
        for (f64 value = Product();;) {
            if (Accept('+'))
                value += Product();
            else if (Accept('-'))
                value -= Product();
            else
                return value;
        }
    }

    f64 Product() {
        for (f64 value = Factor();;) {
            if (Accept('*'))
                value *= Factor();
            else if (Accept('/'))
                value /= Divisor();
            else if (Accept('%'))
                value = std::fmod(value, Divisor());
            else
                return value;
        }
    }

    f64 Divisor() {
        const f64 value = Factor();
        if (value == 0)
            throw std::invalid_argument("division by zero");
        return value;
    }

    f64 Factor() {
        if (Accept('-'))
            return 0 - Factor();
        if (!Accept('('))
            return ValueOf(Word());
        const f64 value = Sum();
        if (!Accept(')'))
            throw std::invalid_argument("a bracket is not closed");
        return value;
    }

    std::string_view Word() {
        const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(" +-*/%()"));
        m_Rest.remove_prefix(word.size());
        return word;
    }

    f64 ValueOf(std::string_view word) const {
        if (const auto number = Parse<f64>(word))
            return *number;
        const size_t dot = word.find('.');
        const Markup::Attribute* named = m_Scope.Find(word.substr(0, dot));
        if (!named)
            throw std::invalid_argument(fmt::format("\"{}\" is not defined", word));
        const size_t index = dot == word.npos ? 0 : std::string_view("xyzw").find(word.substr(dot + 1));
        std::vector<f64> numbers;
        if (!ParseValue(named->Value, numbers) || index >= numbers.size())
            throw std::invalid_argument(fmt::format("\"{}\" is not a number in \"{}\"", word, named->Value));
        return numbers[index];
    }

    bool Accept(char symbol) {
        while (m_Rest.starts_with(' '))
            m_Rest.remove_prefix(1);
        if (!m_Rest.starts_with(symbol))
            return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    std::string_view m_Rest;
    const MarkupScope& m_Scope;
};

std::string Evaluate(std::string_view expression, const MarkupScope& scope, const MarkupPlace& place) {
    if (const Markup::Attribute* named = scope.Find(expression))
        return named->Value;
    try {
        return fmt::format("{}", Calculator(expression, scope).Evaluate());
    } catch (const std::invalid_argument& error) {
        place.Report(fmt::format("in ${{{}}}: {}", expression, error.what()));
        return "0";
    }
}

}  // namespace

const Markup::Attribute* MarkupScope::Find(std::string_view name) const {
    for (auto value = m_Values.rbegin(); value != m_Values.rend(); ++value)
        if (value->Name == name)
            return &*value;
    return m_Outer ? m_Outer->Find(name) : nullptr;
}

std::optional<Markup::Attribute> MarkupScope::Substitute(const Markup::Attribute& attribute) const {
    const std::string_view text = attribute.Value;
    if (text.starts_with("${") && text.ends_with('}')) {
        // A value that is handed on whole keeps its place, so that an error names the line where it was written.
        if (const Markup::Attribute* named = Find(text.substr(2, text.size() - 3))) {
            if (named->Value.empty())
                return std::nullopt;
            return Markup::Attribute{attribute.Name, named->Value, named->Place};
        }
    }
    return Markup::Attribute{attribute.Name, Substitute(text, attribute.Place), attribute.Place};
}

std::string MarkupScope::Substitute(std::string_view text, const MarkupPlace& place) const {
    std::string result;
    for (size_t open; (open = text.find("${")) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) {
            place.Report("a ${ is not closed");
            break;
        }
        result.append(text.substr(0, open)).append(Evaluate(text.substr(open + 2, close - open - 2), *this, place));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// Tokenising and evaluation of formulas. Brackets are reduced to operands first; then products and
// quotients are applied at once from the left and the remaining sums and differences are folded
// from the left as well.
#include "game/core/formula_excuter.h"

#include <algorithm>
#include <charconv>

#include "engine/log/debug.h"

namespace {

// The kind is tested before Operation() is read, so only operator tokens are asked for their
// operation.
bool IsBracket(const Token& token) {
    return token.Type() == TokenTypes::Operator &&
           (token.Operation() == OperationTypes::LB || token.Operation() == OperationTypes::RB);
}

bool IsOperation(const Token& token, OperationTypes op) {
    return token.Type() == TokenTypes::Operator && token.Operation() == op;
}

}  // namespace

// Runs in three stages that must keep this order: split the text into tokens, bind the names to
// values, evaluate. The first stage to fail ends the call with 0.
double FormulaExcuter::ExcuteFormula(std::string_view formula, const std::vector<double>& p) {
    if (formula.empty()) {
        engine::Debug::LogError("公式解析错误, 公式为空.");
        return 0.0;
    }
    std::vector<Token> tokens;
    std::vector<std::string> unknowns;
    if (!ParseTokens(formula, tokens, unknowns)) {
        engine::Debug::LogError("公式: " + std::string(formula) + ", 词法分析失败");
        return 0.0;
    }
    // In "b * a + b" the names are collected as {b, a}, so p[0] goes to both b tokens and p[1] to
    // a. The size check ahead of the loop keeps every index into p in range.
    if (!unknowns.empty()) {
        if (p.size() < unknowns.size()) {
            engine::Debug::LogError("公式: " + std::string(formula) +
                                    ", 解析失败, 未知数数量和参数数量不匹配");
            return 0.0;
        }
        for (Token& token : tokens) {
            if (token.Type() != TokenTypes::Unknown) continue;
            // The search cannot miss, because ParseTokens entered the name of each unknown token
            // in this list.
            auto it = std::find(unknowns.begin(), unknowns.end(), token.Sign());
            token.Assignment(p[static_cast<std::size_t>(it - unknowns.begin())]);
        }
    }
    double value = 0.0;
    if (!Evaluate(tokens, value)) {
        engine::Debug::LogError("公式计算时发生错误");
        return 0.0;
    }
    return value;
}

// Appends the tokens in text order and enters each name once, at its first appearance. That
// position becomes its index into the parameters, so the list must not be sorted.
bool FormulaExcuter::ParseTokens(std::string_view formula, std::vector<Token>& tokens,
                                 std::vector<std::string>& unknowns) {
    std::size_t position = 0;
    while (position < formula.size()) {
        std::optional<Token> token;
        if (!ParseToken(formula, position, token)) return false;
        // Trailing spaces give success without a token; position is then at the end, and the loop
        // stops.
        if (!token) continue;
        if (token->Type() == TokenTypes::Unknown &&
            std::find(unknowns.begin(), unknowns.end(), token->Sign()) == unknowns.end()) {
            unknowns.push_back(token->Sign());
        }
        tokens.push_back(std::move(*token));
    }
    return true;
}

bool FormulaExcuter::ParseToken(std::string_view chars, std::size_t& position,
                                std::optional<Token>& token) {
    token.reset();
    while (position < chars.size() && chars[position] == ' ') ++position;
    if (position >= chars.size()) return true;

    const std::size_t start = position;
    const char c = chars[position++];
    if (IsOperater(c)) {
        switch (c) {
            case '(':
                token = Token(OperationTypes::LB);
                break;
            case ')':
                token = Token(OperationTypes::RB);
                break;
            case '+':
                token = Token(OperationTypes::Add);
                break;
            case '-':
                token = Token(OperationTypes::SUB);
                break;
            case '*':
                token = Token(OperationTypes::MUL);
                break;
            // Only '/' can arrive here, since IsOperater admits just the six characters of this
            // switch.
            default:
                token = Token(OperationTypes::DIV);
                break;
        }
        return true;
    }
    // The run takes digits and points greedily and leaves the check to from_chars: "1.2.3" is read
    // up to 1.2, stops short of the end of the run and is refused. A number out of double's range
    // is refused too.
    if (IsNumber(c)) {
        while (position < chars.size() && IsNumber(chars[position])) ++position;
        const std::string_view text = chars.substr(start, position - start);
        // A lone point closing the formula has always read as zero.
        if (text == "." && position == chars.size()) {
            token = Token(0.0);
            return true;
        }
        // from_chars always reads "." as the decimal point, whatever the user's locale.
        double value = 0.0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) {
            engine::Debug::LogError("解析数值失败, token = " + std::string(text));
            return false;
        }
        token = Token(value);
        return true;
    }
    // A name cannot start with a digit, so "2x" gives the number 2 and the name x, two tokens with
    // no operator between them, which Evaluate refuses.
    if (IsUnknownFirstChar(c)) {
        while (position < chars.size() && IsUnknown(chars[position])) ++position;
        token = Token(std::string(chars.substr(start, position - start)));
        return true;
    }
    // Any other character ends the parse, a tab included, because only the plain space is skipped.
    return false;
}

// Replaces each bracket group by its value, then evaluates the flat list that is left: 2 * (3 + 4)
// - 1 becomes 2 * 7 - 1, which is 13. A bracket pair adds two tokens and keeps the count odd,
// whereas "(1 + 2" has four tokens and is refused by count alone.
bool FormulaExcuter::Evaluate(const std::vector<Token>& tokens, double& value) {
    // Numbers and operators alternate, so a well-formed formula has an odd number of tokens.
    if (tokens.size() % 2 == 0) return false;

    std::vector<Token> flat;
    std::size_t i = 0;
    while (i < tokens.size()) {
        const Token& token = tokens[i];
        if (token.Type() == TokenTypes::Unknown) return false;
        // A group consumes its own closing bracket below, so one met here has no opening partner.
        if (IsOperation(token, OperationTypes::RB)) return false;
        if (!IsOperation(token, OperationTypes::LB)) {
            flat.push_back(token);
            ++i;
            continue;
        }
        if (i + 1 == tokens.size()) return false;

        // Collect the group up to its matching bracket; an unclosed group runs to the end.
        std::vector<Token> group;
        bool nested = false;
        // Depth counts the bracket at i as already open. Inner brackets stay in the group for the
        // recursive call; the matching one ends the loop before it is added.
        int depth = 1;
        std::size_t j = i + 1;
        for (; j < tokens.size(); ++j) {
            const Token& inner = tokens[j];
            if (inner.Type() == TokenTypes::Unknown) return false;
            if (IsOperation(inner, OperationTypes::LB)) {
                ++depth;
            } else if (IsOperation(inner, OperationTypes::RB)) {
                if (--depth == 0) break;
            }
            nested = nested || IsBracket(inner);
            group.push_back(inner);
        }
        // Continues behind the matching bracket. For an unclosed group j equals the token count,
        // so the outer loop ends.
        i = j + 1;

        if (group.empty()) return false;
        // A lone number such as (5) passes straight through, while a lone operator such as (+) is
        // refused.
        if (group.size() == 1) {
            if (group[0].Type() != TokenTypes::Operand) return false;
            flat.push_back(group[0]);
            continue;
        }
        double groupValue = 0.0;
        // Recursion is needed only when the group holds brackets. Each call has lost its outer
        // pair, so the depth is limited by the nesting of the formula.
        if (!(nested ? Evaluate(group, groupValue) : EvaluateWithoutBrackets(group, groupValue))) {
            return false;
        }
        flat.push_back(Token(groupValue));
    }
    // The flat list is checked again there: "1 (2) 3" has an odd token count but flattens to three
    // operands in a row and fails.
    return EvaluateWithoutBrackets(flat, value);
}

// For 10 - 2 * 3 + 4 the first pass leaves the values 10, 6, 4 and the pending operators -, +; the
// fold then gives 10 - 6 = 4 and 4 + 4 = 8. The opening checks guarantee an operand at both ends,
// so values is never empty and each operator has two neighbours.
bool FormulaExcuter::EvaluateWithoutBrackets(const std::vector<Token>& tokens, double& value) {
    if (tokens.size() % 2 == 0) return false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TokenTypes expected = i % 2 == 0 ? TokenTypes::Operand : TokenTypes::Operator;
        if (tokens[i].Type() != expected) return false;
    }

    // Products and quotients are applied as they come; sums and differences wait.
    std::vector<double> values;
    std::vector<OperationTypes> pending;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.Type() == TokenTypes::Operand) {
            values.push_back(token.Operand());
            continue;
        }
        const OperationTypes op = token.Operation();
        if (op == OperationTypes::MUL || op == OperationTypes::DIV) {
            // The increment consumes the right operand, so the loop does not push it a second
            // time.
            const double right = tokens[++i].Operand();
            if (!Operate(op, values.back(), right, values.back())) return false;
        } else {
            pending.push_back(op);
        }
    }
    // Each product or quotient uses up one operator and one operand, so pending stays one shorter
    // than values and values[k + 1] exists in the fold.
    if (pending.size() >= values.size()) return false;

    // Folding from the first pending operator gives the usual reading: a - b + c = (a - b) + c.
    value = values[0];
    for (std::size_t k = 0; k < pending.size(); ++k) {
        if (!Operate(pending[k], value, values[k + 1], value)) return false;
    }
    return true;
}

// Fails, with value set to 0, on a zero divisor or a bracket passed as the operation. Only an
// exact zero is refused; a tiny divisor may give infinity and still succeed.
bool FormulaExcuter::Operate(OperationTypes operation, double left, double right, double& value) {
    switch (operation) {
        case OperationTypes::Add:
            value = left + right;
            return true;
        case OperationTypes::SUB:
            value = left - right;
            return true;
        case OperationTypes::MUL:
            value = left * right;
            return true;
        case OperationTypes::DIV:
            if (right == 0.0) break;
            value = left / right;
            return true;
        default:
            break;
    }
    value = 0.0;
    return false;
}

// Signs and exponents are not part of a number: "1e5" splits into the number 1 and the name e5.
bool FormulaExcuter::IsNumber(char c) { return (c >= '0' && c <= '9') || c == '.'; }

bool FormulaExcuter::IsUnknownFirstChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool FormulaExcuter::IsUnknown(char c) { return IsUnknownFirstChar(c) || (c >= '0' && c <= '9'); }

// ParseToken treats whatever this accepts and its switch does not list as division, so a new
// operator needs its own case there.
bool FormulaExcuter::IsOperater(char c) {
    return c == '(' || c == ')' || c == '*' || c == '+' || c == '-' || c == '/';
}

// Construction, binding and the text form of formula tokens.
#include "game/core/token.h"

#include <charconv>
#include <utility>

namespace {

const char* TypeName(TokenTypes type) {
    switch (type) {
        case TokenTypes::Operand:
            return "Operand";
        case TokenTypes::Operator:
            return "Operator";
        case TokenTypes::Unknown:
            return "Unknown";
    }
    // Reached only by a value outside the enumerators; with no default label, a compiler can warn
    // when a new enumerator lacks its case.
    return "";
}

const char* OperationName(OperationTypes op) {
    switch (op) {
        case OperationTypes::LB:
            return "LB";
        case OperationTypes::RB:
            return "RB";
        case OperationTypes::Add:
            return "Add";
        case OperationTypes::SUB:
            return "SUB";
        case OperationTypes::MUL:
            return "MUL";
        case OperationTypes::DIV:
            return "DIV";
    }
    return "";
}

// The shortest text that reads back as the same double, as a log line would show it.
std::string DoubleText(double value) {
    // The shortest form of a double needs at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 bytes are enough.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return std::string();
    // to_chars writes no terminating null, so the end pointer sets the length: 2.5 gives three
    // characters, 3.0 just "3".
    return std::string(buffer, end);
}

}  // namespace

Token::Token() : type(TokenTypes::Unknown), sign("x") {}

Token::Token(OperationTypes op) : type(TokenTypes::Operator), operation(op) {}

Token::Token(double value) : type(TokenTypes::Operand), operand(value) {}

Token::Token(std::string name) : type(TokenTypes::Unknown), sign(std::move(name)) {}

void Token::Assignment(double value) {
    // Binding works once: the first value makes the type Operand, so binding 2 and then 3 leaves
    // 2. The name stays in sign.
    if (type != TokenTypes::Unknown) return;
    type = TokenTypes::Operand;
    operand = value;
}

std::string Token::ToString() const {
    std::string text = std::string("type = ") + TypeName(type) + ", value = ";
    switch (type) {
        case TokenTypes::Operator:
            return text + OperationName(operation);
        case TokenTypes::Unknown:
            return text + sign;
        // Leaves the switch for the shared return below, where the number is formatted.
        case TokenTypes::Operand:
            break;
    }
    return text + DoubleText(operand);
}

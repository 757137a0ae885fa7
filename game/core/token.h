// One token of an arithmetic formula: a number, an operator or bracket, or a named variable that
// becomes a number once the formula's arguments are bound.
#pragma once

#include <cstdint>
#include <string>

enum class TokenTypes : std::uint8_t {
    Operand = 0,
    Operator = 1,
    Unknown = 2,
};

enum class OperationTypes : std::uint8_t {
    LB = 0,  // opening bracket
    RB = 1,  // closing bracket
    Add = 2,
    SUB = 3,
    MUL = 4,
    DIV = 5,
};

class Token {
  public:
    // A variable named "x".
    Token();
    explicit Token(OperationTypes op);
    explicit Token(double value);
    explicit Token(std::string name);

    TokenTypes Type() const { return type; }
    // Meaningful for operators only.
    OperationTypes Operation() const { return operation; }
    // Meaningful for operands only.
    double Operand() const { return operand; }
    // The variable name of an unbound variable.
    const std::string& Sign() const { return sign; }

    // Binds a variable to a value, turning it into an operand; other tokens stay as they are.
    void Assignment(double value);

    // "type = Operand, value = 2.5", "type = Operator, value = MUL", "type = Unknown, value = a".
    std::string ToString() const;

  private:
    TokenTypes type;
    OperationTypes operation = OperationTypes::LB;
    double operand = 0.0;
    std::string sign;
};

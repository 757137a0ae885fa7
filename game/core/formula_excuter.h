// Evaluates an arithmetic formula given as text (numbers, variable names, + - * / and brackets)
// in double precision, with the variables bound in order of first appearance to given values.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/token.h"

class FormulaExcuter {
  public:
    // The value of formula, with the i-th distinct variable name (in order of first appearance)
    // bound to p[i]; extra values are ignored. Any fault (empty formula, a character outside the
    // formula alphabet, too few values, unbalanced brackets, division by zero) logs one error and
    // gives 0. There is no unary minus: "-1 + 2" is malformed. Additions and subtractions group
    // from the left, so 10 - 2 - 3 is 5.
    static double ExcuteFormula(std::string_view formula, const std::vector<double>& p = {});

  private:
    static bool ParseTokens(std::string_view formula, std::vector<Token>& tokens,
                            std::vector<std::string>& unknowns);
    // Reads the token at position and moves past it. Succeeds with no token when only spaces
    // remain.
    static bool ParseToken(std::string_view chars, std::size_t& position,
                           std::optional<Token>& token);
    static bool Evaluate(const std::vector<Token>& tokens, double& value);
    static bool EvaluateWithoutBrackets(const std::vector<Token>& tokens, double& value);
    static bool Operate(OperationTypes operation, double left, double right, double& value);

    static bool IsNumber(char c);
    static bool IsUnknownFirstChar(char c);
    static bool IsUnknown(char c);
    static bool IsOperater(char c);
};

// FormulaExcuter: values of well-formed formulas, variable binding, and that every malformed
// formula gives 0 with the one error that names its fault. Also the token record's text form.
#include "game/core/formula_excuter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "game/core/token.h"

using engine::LogCapture;
using engine::LogType;

namespace {

// Malformed formulas log errors on purpose, so the echo to stderr is off during each test.
// Restoring it in TearDown also covers a test that an ASSERT ends early.
class FormulaTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }
};

// Shared by the faults found while evaluating: unmatched brackets, missing or surplus operands and
// division by zero.
const char* kEvaluationError = "公式计算时发生错误";

// The formula is quoted unchanged, with its spaces and tabs, so the expected text must be built
// from the very string passed in.
std::string TokenisingError(const std::string& formula) {
    return "公式: " + formula + ", 词法分析失败";
}

// Expected when there are fewer values than distinct names. Surplus values are accepted: "a + b"
// with 1, 2 and 99 gives 3.
std::string CountError(const std::string& formula) {
    return "公式: " + formula + ", 解析失败, 未知数数量和参数数量不匹配";
}

}  // namespace

TEST_F(FormulaTest, EvaluatesWellFormedFormulas) {
    struct Case {
        const char* formula;
        // Values go to names in order of first appearance, not alphabetically. In "b * a + b" with
        // 2 and 5, b is 2 and a is 5, giving 12; alphabetical binding would give 15. A repeated
        // name uses up one value only, so "speed_2 * 3 + speed_2" needs just the 2.
        std::vector<double> p;
        double value;
    };
    const Case cases[] = {
        {"1 + 2 * 3", {}, 7},
        {"(1 + 2) * 3", {}, 9},
        {"8 / 2 / 2", {}, 2},
        {"2 * (3 + (4 - 1))", {}, 12},
        {"((1 + 2) * (3 + 4))", {}, 21},
        {"(((7)))", {}, 7},
        {"(5)", {}, 5},
        {"2 * (3)", {}, 6},
        {"2*3-4/8", {}, 5.5},
        {"1.5 * 4", {}, 6},
        {".5 * 4", {}, 2},
        {"7", {}, 7},
        {"1 + 2   ", {}, 3},
        {"   1+2", {}, 3},
        // A lone point closing the formula reads as zero.
        {"1 + .", {}, 1},
        // Sums and differences group from the left, as in ordinary arithmetic.
        {"10 - 2 - 3", {}, 5},
        {"1 - 2 + 3", {}, 2},
        {"10 - (2 - 3)", {}, 11},
        {"a * b + a", {2, 5}, 12},
        {"b * a + b", {2, 5}, 12},
        {"a + b", {1, 2, 99}, 3},
        {"speed_2 * 3 + speed_2", {2}, 8},
        {"_x / 4", {2}, 0.5},
        {"lv * (base + 0.5)", {3, 1.5}, 6},
        {"1 + 2", {42}, 3},
    };
    for (const Case& c : cases) {
        // A new capture for each formula, made before the call, keeps entries of earlier cases out
        // of the check that nothing at all was logged.
        LogCapture capture;
        EXPECT_DOUBLE_EQ(FormulaExcuter::ExcuteFormula(c.formula, c.p), c.value) << c.formula;
        EXPECT_TRUE(capture.entries().empty()) << c.formula;
    }
}

TEST_F(FormulaTest, MalformedFormulasGiveZeroWithOneError) {
    struct Case {
        const char* formula;
        std::vector<double> p;
        std::string error;
    };
    // Some rows guard against lenient parsing. "+ 1 2" would give 3 in an evaluator that merely
    // stacks operands and operators, and "-1 + 2" is refused because there is no unary minus.
    // Spaces separate tokens but a tab is an error. In "x / 0" a value is supplied so that the
    // count check passes and the division is what fails.
    const Case cases[] = {
        {"", {}, "公式解析错误, 公式为空."},
        {"x / 0", {1}, kEvaluationError},
        {"4 / (2 - 2)", {}, kEvaluationError},
        {"-1 + 2", {}, kEvaluationError},
        {"1 + 2 )", {}, kEvaluationError},
        {"(1 + 2", {}, kEvaluationError},
        {"(1) + (2", {}, kEvaluationError},
        {"()", {}, kEvaluationError},
        {"(", {}, kEvaluationError},
        {"1 ( 2", {}, kEvaluationError},
        {"(+)", {}, kEvaluationError},
        {"1 2", {}, kEvaluationError},
        {"1 + + 2", {}, kEvaluationError},
        {"+ 1 2", {}, kEvaluationError},
        {"(1 + 2) (3)", {}, kEvaluationError},
        {"1 # 2", {}, TokenisingError("1 # 2")},
        {"1 + 二", {}, TokenisingError("1 + 二")},
        {"1\t+ 2", {}, TokenisingError("1\t+ 2")},
        {"a + b", {1}, CountError("a + b")},
        {"x", {}, CountError("x")},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_EQ(FormulaExcuter::ExcuteFormula(c.formula, c.p), 0.0) << c.formula;
        // Zero is also a legitimate result, so only the log tells a fault from an answer. Exactly
        // one error is required, which rules out a second report of the same fault.
        EXPECT_EQ(capture.Count(LogType::Error), 1u) << c.formula;
        EXPECT_TRUE(capture.Contains(c.error, LogType::Error)) << c.formula;
    }
}

TEST_F(FormulaTest, BadNumberLogsItsTextBeforeTheTokenisingError) {
    struct Case {
        const char* formula;
        // The run of digits and points that could not be read, not the whole formula: "2 * 1..5"
        // reports "1..5". A lone point is refused here because more text follows it, while "1 + ."
        // is accepted.
        const char* number;
    };
    const Case cases[] = {{"1.2.3", "1.2.3"}, {"2 * 1..5", "1..5"}, {". + 1", "."}};
    for (const Case& c : cases) {
        LogCapture capture;
        EXPECT_EQ(FormulaExcuter::ExcuteFormula(c.formula), 0.0) << c.formula;
        // Fatal on purpose: the next lines index the first two entries, which must exist. Their
        // order matters too, the number's own error coming before the one for the formula.
        ASSERT_EQ(capture.Count(LogType::Error), 2u) << c.formula;
        EXPECT_EQ(capture.entries()[0].message, std::string("解析数值失败, token = ") + c.number);
        EXPECT_EQ(capture.entries()[1].message, TokenisingError(c.formula));
    }
}

// Covers the three kinds of token through their text form, then binding. Whole operands print
// without a fraction, so 3.0 reads "3".
TEST(Token, ConstructionBindingAndText) {
    EXPECT_EQ(Token().ToString(), "type = Unknown, value = x");
    EXPECT_EQ(Token(std::string("speed")).ToString(), "type = Unknown, value = speed");
    EXPECT_EQ(Token(OperationTypes::MUL).ToString(), "type = Operator, value = MUL");
    EXPECT_EQ(Token(OperationTypes::LB).ToString(), "type = Operator, value = LB");
    EXPECT_EQ(Token(2.5).ToString(), "type = Operand, value = 2.5");
    EXPECT_EQ(Token(3.0).ToString(), "type = Operand, value = 3");

    Token unknown(std::string("a"));
    // Binding turns the variable into an operand, so its type changes along with its value.
    unknown.Assignment(4.0);
    EXPECT_EQ(unknown.Type(), TokenTypes::Operand);
    EXPECT_EQ(unknown.Operand(), 4.0);

    // Only a variable takes a value.
    Token number(1.0);
    // Assigning to a number or an operator is ignored without an exception, and the token keeps
    // its type and content.
    number.Assignment(9.0);
    EXPECT_EQ(number.Operand(), 1.0);
    Token op(OperationTypes::DIV);
    op.Assignment(9.0);
    EXPECT_EQ(op.Type(), TokenTypes::Operator);
    EXPECT_EQ(op.Operation(), OperationTypes::DIV);
}

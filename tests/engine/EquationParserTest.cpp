/*
 * Checks expression texts against the doubles interpretExpression returns for them, then the
 * EquationParser object that holds a text and its value and signals changes. NaN is the answer
 * both for a text that does not parse and for arithmetic without a result, so a table row
 * expecting NaN does not tell the two apart. Texts whose arguments might keep a loop going
 * practically forever run through evaluateWithWatchdog, the others are evaluated directly on the
 * test's thread.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "EquationParser.h"
#include "ExpressionInterpreter.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kPi = 3.14159265358979323846;

// NaN is unequal even to itself, so it needs its own branch. EXPECT_DOUBLE_EQ allows four units in
// the last place and accepts equal infinities.
void expectValue(const std::string& text, double want)
{
    const double got = interpretExpression(text.c_str());
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << '"' << text << "\" gave " << got;
    else
        EXPECT_DOUBLE_EQ(got, want) << '"' << text << '"';
}

/* Evaluates on a thread of its own and waits a generous while: a text that
 * never ends fails its test instead of stalling the run (the thread is left
 * to spin until the program exits). */
std::optional<double> evaluateWithWatchdog(const std::string& text)
{
    // The promise is shared and the text copied into the thread, because after a timeout this
    // function returns while the detached thread may still use both.
    auto result = std::make_shared<std::promise<double>>();
    std::future<double> value = result->get_future();
    std::thread([result, text] { result->set_value(interpretExpression(text.c_str())); }).detach();
    // An empty optional means "did not end", which keeps it apart from NaN, a valid answer.
    if (value.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        return std::nullopt;
    return value.get();
}

/* A value given both as the language writes it and as a double. */
struct Argument {
    const char* text;
    double value;
};

// Quotients and negative numbers carry parentheses so that they stay one operand next to an infix
// operator. 1e309 is beyond the range of a double and reads as infinity. 9007199254740993 is 2^53
// + 1, which no double holds; text and literal both round to 9007199254740992.
const Argument kHostileArguments[] = {
    {"(0/0)", kNaN},
    {"(1/0)", kInf},
    {"(-1/0)", -kInf},
    {"1e309", kInf},
    {"1e308", 1e308},
    {"(-1e308)", -1e308},
    {"1e-308", 1e-308},
    {"9007199254740993", 9007199254740993.0},
    {"0", 0.0},
};

} // namespace

TEST(ExpressionInterpreter, Values)
{
    // The rows pin down rules that differ from common notation. Powers group from the left, so
    // 2^3^2 is 8^2 = 64, and a sign binds tighter than a power, so -2^2 is (-2)^2 = 4. A comma
    // yields its right side, log is base 10, and % takes the sign of the dividend.
    const struct {
        const char* text;
        double value;
    } rows[] = {
        {"2*pi", 6.283185307179586},
        {"log(100)", 2},
        {"ln(e)", 1},
        {"1/0", kInf},
        {"-1/0", -kInf},
        {"0/0", kNaN},
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"10/4", 2.5},
        {"7%3", 1},
        {"-7%3", -1},
        {"2^3^2", 64},
        {"-2^2", 4},
        {"2^-1", 0.5},
        {"2*-3", -6},
        {"--2", 2},
        {"+-+2", -2},
        {"1,2", 2},
        {"(1,2)+1", 3},
        {"sqrt 4", 2},
        {"sqrt(16)", 4},
        {"sqrt 4^2", 4},
        {"abs -3", 3},
        {"fac 5", 120},
        {"fac 20", 2432902008176640000.0},
        {"fac -1", kNaN},
        {"ncr(5,2)", 10},
        {"ncr(60,30)", 118264581564861424.0},
        {"ncr(4,5)", kNaN},
        {"npr(5,2)", 20},
        {"pow(2,10)", 1024},
        {"atan2(1,1)", kPi / 4},
        {"log10(1000)", 3},
        {"ln 1", 0},
        {"exp 0", 1},
        {"ceil 1.2", 2},
        {"floor(-1.5)", -2},
        {"cos 0 + sin 0 + tan 0", 1},
        {"cosh 0 + sinh 0 + tanh 0", 1},
        {"acos 1 + asin 0 + atan 0", 0},
        {"pi", kPi},
        {"pi()", kPi},
        {"e", std::exp(1.0)},
        {"0x10", 16},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {".5", 0.5},
        {"  4 \t\r\n", 4},
        {"((((1))))", 1},
    };
    for (const auto& row : rows)
        expectValue(row.text, row.value);
}

/* The counting functions stay finite as far as a double reaches, not only
 * as far as a 64-bit integer does. */
TEST(ExpressionInterpreter, CountingFunctionsOverTheWholeRangeOfADouble)
{
    // 21! is the first factorial too large for 64 bits, and 170! the last that a double holds. A
    // fraction is cut off, so fac 25.7 is 25!. ncr(1029,514) lies just below the largest double,
    // about 1.8e308, and the next row just above it.
    const struct {
        const char* text;
        double value;
    } rows[] = {
        {"fac 21", 51090942171709440000.0},
        {"fac 25.7", 15511210043330985984000000.0},
        {"fac 170", 7.257415615307999e+306},
        {"fac 171", kInf},
        {"fac 1e300", kInf},
        {"fac 0", 1},
        {"ncr(68,34)", 28453041475240576740.0},
        {"ncr(1000,500)", 2.7028824094543655e+299},
        {"ncr(1029,514)", 1.429820686498904e+308},
        {"ncr(1030,515)", kInf},
        {"ncr(1e6,2)", 499999500000},
        {"ncr(7,7)", 1},
        {"ncr(7,0)", 1},
        {"npr(30,25)", 2.2104404984349255e+30},
        {"npr(200,170)", kInf},
        {"npr(5,0)", 1},
        {"npr(4,5)", kNaN},
        {"npr(-1,0)", kNaN},
    };
    for (const auto& row : rows) {
        const double got = interpretExpression(row.text);
        // Infinities and NaN cannot go through EXPECT_NEAR, as their difference is NaN. For finite
        // rows the tolerance is relative: 1e-13 of the expected value.
        if (std::isnan(row.value) || std::isinf(row.value))
            expectValue(row.text, row.value);
        else  // a product of hundreds of rounded steps
            EXPECT_NEAR(got, row.value, std::abs(row.value) * 1e-13) << '"' << row.text << '"';
    }
}

/* Infinite, not-a-number and huge arguments end at once with the value the
 * floating-point rules give: an infinity minus an infinity has none. */
TEST(ExpressionInterpreter, CountingFunctionsOfInfiniteAndHugeArgumentsEndAtOnce)
{
    // A plain loop over k would not finish for rows such as ncr(1e300,5e299). ncr(1e300,1e300) is
    // 1 because n - k is exactly 0, whereas with two infinities that difference is NaN. A k of 0.5
    // counts as 0 and gives 1.
    const struct {
        const char* text;
        double value;
    } rows[] = {
        {"ncr(1e309,1e309)", kNaN},
        {"ncr(1/0,1/0)", kNaN},
        {"ncr(1/0,3)", kInf},
        {"ncr(1/0,0)", 1},
        {"ncr(1/0,0.5)", 1},
        {"ncr(5,1/0)", kNaN},
        {"ncr(0/0,1)", kNaN},
        {"ncr(1,0/0)", kNaN},
        {"ncr(-1/0,1)", kNaN},
        {"ncr(1e300,1e300)", 1},
        {"ncr(1e300,1)", 1e300},
        {"ncr(1e300,5e299)", kInf},
        {"ncr(1e308,2)", kInf},
        {"ncr(2^60,2^59)", kInf},
        {"ncr(9007199254740992,1)", 9007199254740992.0},
        {"npr(1e309,1e309)", kNaN},
        {"npr(1/0,1/0)", kNaN},
        {"npr(1/0,2)", kInf},
        {"npr(1/0,0)", 1},
        {"npr(5,1/0)", kNaN},
        {"npr(0/0,1)", kNaN},
        {"npr(1e300,1e300)", kInf},
        {"npr(1e300,1)", 1e300},
        {"npr(2^60,2^60)", kInf},
        {"fac(1/0)", kInf},
        {"fac(1e309)", kInf},
        {"fac(-1/0)", kNaN},
        {"fac(0/0)", kNaN},
        {"fac(1e308)", kInf},
        {"fac(9007199254740993)", kInf},
    };
    for (const auto& row : rows) {
        const std::optional<double> got = evaluateWithWatchdog(row.text);
        ASSERT_TRUE(got.has_value()) << '"' << row.text << "\" did not end";
        if (std::isnan(row.value))
            EXPECT_TRUE(std::isnan(*got)) << '"' << row.text << "\" gave " << *got;
        else
            EXPECT_DOUBLE_EQ(*got, row.value) << '"' << row.text << '"';
    }
}

/* Every function and operator of the language, with every hostile argument in
 * every place: each ends at once, and those that stand for a function of the
 * C library give its value. */
TEST(ExpressionInterpreter, EveryFunctionEndsAtOnceForEveryArgument)
{
    // A null f marks a function without a C library counterpart: only its ending is checked, not
    // its value. Note that ln is compared with std::log and log with std::log10.
    const struct {
        const char* name;
        double (*f)(double);
    } unary[] = {
        {"abs", [](double a) { return std::fabs(a); }},   {"acos", [](double a) { return std::acos(a); }},
        {"asin", [](double a) { return std::asin(a); }},  {"atan", [](double a) { return std::atan(a); }},
        {"ceil", [](double a) { return std::ceil(a); }},  {"cos", [](double a) { return std::cos(a); }},
        {"cosh", [](double a) { return std::cosh(a); }},  {"exp", [](double a) { return std::exp(a); }},
        {"fac", nullptr},                                 {"floor", [](double a) { return std::floor(a); }},
        {"ln", [](double a) { return std::log(a); }},     {"log", [](double a) { return std::log10(a); }},
        {"log10", [](double a) { return std::log10(a); }}, {"sin", [](double a) { return std::sin(a); }},
        {"sinh", [](double a) { return std::sinh(a); }},  {"sqrt", [](double a) { return std::sqrt(a); }},
        {"tan", [](double a) { return std::tan(a); }},    {"tanh", [](double a) { return std::tanh(a); }},
        {"-", [](double a) { return -a; }},
    };
    const struct {
        const char* name;  // a function, or an operator between its arguments
        bool infix;
        double (*f)(double, double);
    } binary[] = {
        {"atan2", false, [](double a, double b) { return std::atan2(a, b); }},
        {"pow", false, [](double a, double b) { return std::pow(a, b); }},
        {"ncr", false, nullptr},
        {"npr", false, nullptr},
        {"+", true, [](double a, double b) { return a + b; }},
        {"-", true, [](double a, double b) { return a - b; }},
        {"*", true, [](double a, double b) { return a * b; }},
        {"/", true, [](double a, double b) { return a / b; }},
        {"%", true, [](double a, double b) { return std::fmod(a, b); }},
        {"^", true, [](double a, double b) { return std::pow(a, b); }},
    };
    // Ending is checked before the value, so it also covers entries without a reference.
    auto check = [](const std::string& text, bool known, double want) {
        const std::optional<double> got = evaluateWithWatchdog(text);
        ASSERT_TRUE(got.has_value()) << '"' << text << "\" did not end";
        if (!known)
            return;
        // Known values are compared exactly, not within a few units, so the interpreter has to
        // give the very result of the library function or operator. Zeros of either sign compare
        // equal.
        if (std::isnan(want))
            EXPECT_TRUE(std::isnan(*got)) << '"' << text << "\" gave " << *got;
        else
            EXPECT_EQ(*got, want) << '"' << text << '"';
    };
    /* The first text that does not end ends the test: its thread spins on. */
    for (const Argument& a : kHostileArguments) {
        for (const auto& u : unary) {
            // An ASSERT inside the lambda returns from the lambda only; this wrapper makes its
            // failure end the test as well. The 0.0 merely stands in where there is no reference
            // function to call.
            ASSERT_NO_FATAL_FAILURE(check(std::string(u.name) + "(" + a.text + ")", u.f != nullptr,
                                          u.f ? u.f(a.value) : 0.0));
        }
        for (const Argument& b : kHostileArguments) {
            for (const auto& f : binary) {
                // An operator gives texts like (1/0)^(-1e308), a function ones like
                // pow((1/0),(-1e308)). Nine arguments in both places with ten entries make 810
                // texts.
                const std::string text = f.infix ? std::string(a.text) + f.name + b.text
                                                 : std::string(f.name) + "(" + a.text + "," + b.text + ")";
                ASSERT_NO_FATAL_FAILURE(check(text, f.f != nullptr, f.f ? f.f(a.value, b.value) : 0.0));
            }
        }
    }
}

TEST(ExpressionInterpreter, TextsThatDoNotParseGiveNaN)
{
    // Names are case-sensitive, there is no implied multiplication (2pi, 1 2), and the number of
    // arguments must match. A function of two arguments needs its parentheses, unlike sqrt 4, and
    // pi takes empty ones but no argument.
    for (const char* text : {"", " ", "3 +", "1+", "(1", "1)", "()", "1 2", "2pi", "PI", "Sin 1", "sin",
                             "sqrt(4", "atan2(1)", "atan2(1,2,3)", "atan2 1,2", "pow", "3 + @", "x", "1e",
                             ".", "1..2", "pi(1)", "ncr(1;2)", "?"})
        expectValue(text, kNaN);
}

TEST(ExpressionInterpreter, NestingIsBounded)
{
    // 200 levels must work, while 100000 must come back as NaN instead of exhausting the stack.
    expectValue(std::string(200, '(') + "1" + std::string(200, ')'), 1);
    expectValue(std::string(100000, '(') + "1" + std::string(100000, ')'), kNaN);
    // Calls written without parentheses nest just as deep and meet the same bound.
    std::string calls;
    for (int i = 0; i < 100000; ++i)
        calls += "abs ";
    expectValue(calls + "1", kNaN);
    // Signs do not count as nesting: 100000 of them, an even number, still give +1.
    expectValue(std::string(100000, '-') + "1", 1);
}

TEST(EquationParser, ValueFollowsTheText)
{
    EquationParser parser;
    // Before a text is set the value is NaN, not 0.
    EXPECT_TRUE(std::isnan(parser.value()));
    QStringList log;
    QObject::connect(&parser, &EquationParser::equationStringChanged, [&] { log << "equationString"; });
    QObject::connect(&parser, &EquationParser::valueChanged, [&] { log << "value"; });
    parser.setEquationString("1.5e-3*2");
    // The text is announced before the value. Setting the same text again must signal nothing, so
    // the log stays at two entries.
    EXPECT_EQ(log, QStringList({"equationString", "value"}));
    EXPECT_DOUBLE_EQ(parser.value(), 3e-3);
    parser.setEquationString("1.5e-3*2");
    EXPECT_EQ(log.size(), 2);
    // The text is a 2 followed by a pi sign in UTF-8. Were that character silently dropped, the
    // rest would parse as 2; the whole text has to be refused instead.
    parser.setEquationString(QString::fromUtf8("2\xcf\x80"));  // outside Latin-1
    EXPECT_TRUE(std::isnan(parser.value()));
}

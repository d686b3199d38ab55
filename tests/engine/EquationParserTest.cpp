#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include <cmath>
#include <limits>
#include <string>

#include "EquationParser.h"
#include "ExpressionInterpreter.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kPi = 3.14159265358979323846;

void expectValue(const std::string& text, double want)
{
    const double got = interpretExpression(text.c_str());
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << '"' << text << "\" gave " << got;
    else
        EXPECT_DOUBLE_EQ(got, want) << '"' << text << '"';
}

} // namespace

TEST(ExpressionInterpreter, Values)
{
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
        if (std::isnan(row.value) || std::isinf(row.value))
            expectValue(row.text, row.value);
        else  // a product of hundreds of rounded steps
            EXPECT_NEAR(got, row.value, std::abs(row.value) * 1e-13) << '"' << row.text << '"';
    }
}

TEST(ExpressionInterpreter, TextsThatDoNotParseGiveNaN)
{
    for (const char* text : {"", " ", "3 +", "1+", "(1", "1)", "()", "1 2", "2pi", "PI", "Sin 1", "sin",
                             "sqrt(4", "atan2(1)", "atan2(1,2,3)", "atan2 1,2", "pow", "3 + @", "x", "1e",
                             ".", "1..2", "pi(1)", "ncr(1;2)", "?"})
        expectValue(text, kNaN);
}

TEST(ExpressionInterpreter, NestingIsBounded)
{
    expectValue(std::string(200, '(') + "1" + std::string(200, ')'), 1);
    expectValue(std::string(100000, '(') + "1" + std::string(100000, ')'), kNaN);
    std::string calls;
    for (int i = 0; i < 100000; ++i)
        calls += "abs ";
    expectValue(calls + "1", kNaN);
    expectValue(std::string(100000, '-') + "1", 1);
}

TEST(EquationParser, ValueFollowsTheText)
{
    EquationParser parser;
    EXPECT_TRUE(std::isnan(parser.value()));
    QStringList log;
    QObject::connect(&parser, &EquationParser::equationStringChanged, [&] { log << "equationString"; });
    QObject::connect(&parser, &EquationParser::valueChanged, [&] { log << "value"; });
    parser.setEquationString("1.5e-3*2");
    EXPECT_EQ(log, QStringList({"equationString", "value"}));
    EXPECT_DOUBLE_EQ(parser.value(), 3e-3);
    parser.setEquationString("1.5e-3*2");
    EXPECT_EQ(log.size(), 2);
    parser.setEquationString(QString::fromUtf8("2\xcf\x80"));  // outside Latin-1
    EXPECT_TRUE(std::isnan(parser.value()));
}

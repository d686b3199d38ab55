/*
 * Evaluates an arithmetic expression while reading it, by recursive descent and without building a
 * tree. advance() turns characters into one current token; list(), expr(), term(), factor(),
 * power() and base() call each other from loosest to tightest binding, and base() comes back to
 * the upper levels for parentheses and arguments. Each of them starts with its first token already
 * loaded and leaves the token after its part. A syntax error sets a flag that stays set, and
 * parse() then gives NaN whatever was computed.
 */
#include "ExpressionInterpreter.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <locale.h>

namespace {

/* Deepest nesting of parentheses and function calls; a pasted "((((..."
 * gives NaN instead of running the stack out. */
constexpr int kMaxDepth = 256;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

/* The counting functions work in doubles over their whole range: their
 * arguments are truncated to whole numbers, and a result beyond the largest
 * double is infinity. Every loop ends within a few hundred steps whatever the
 * arguments: an infinite argument is answered without one, and each loop
 * stops as soon as its product is no longer finite. */
double factorial(double a)
{
    // The sign is tested before rounding down, so -0.5 gives NaN, while 4.7 counts as 4 and gives
    // 24.
    if (std::isnan(a) || a < 0.0)
        return kNaN;
    /* 171! is beyond the largest double. */
    const double n = std::floor(a);
    if (n > 170.0)
        return kInf;
    double result = 1.0;
    for (double i = 2.0; i <= n; i += 1.0)
        result *= i;
    return result;
}

/* n! / (n - r)! or n! / (r! (n - r)!) of an infinite n: infinity minus
 * infinity has no value, taking no element gives 1, and taking some gives
 * infinity. Nothing when n is finite. */
bool countFromInfinity(double n, double r, double* result)
{
    // Callers have already made sure that r is at most n, so an infinite r means that n is
    // infinite too.
    if (std::isinf(r)) {
        *result = kNaN;
        return true;
    }
    if (std::isinf(n)) {
        *result = r == 0.0 ? 1.0 : kInf;
        return true;
    }
    return false;
}

double combinations(double n, double r)
{
    // Compared before rounding down: 5.2 and 5.7 give NaN although both would become 5. Once this
    // has passed, the rounded r is still at most the rounded n.
    if (std::isnan(n) || std::isnan(r) || n < 0.0 || r < 0.0 || n < r)
        return kNaN;
    n = std::floor(n);
    r = std::floor(r);
    double result = 1.0;
    if (countFromInfinity(n, r, &result))
        return result;
    // Uses the symmetry of the coefficients to shorten the loop: 50 over 48 takes 2 steps instead
    // of 48.
    if (r > n - r)
        r = n - r;
    /* Each step's partial result is itself a binomial coefficient C(n, i)
     * with i at most n / 2, so at least 2^i: the loop ends at infinity
     * within about 1030 steps. */
    for (double i = 1.0; i <= r && std::isfinite(result); i += 1.0) {
        // For n = 5 and r = 2 the factors are 4 and 5: 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
        const double factor = n - r + i;
        const double product = result * factor;
        // Multiplying first keeps the division even while the products are exact in a double.
        // Dividing first is the fallback when only the product overflows and the quotient may
        // still be finite.
        result = std::isinf(product) ? result * (factor / i) : product / i;
    }
    return result;
}

double permutations(double n, double r)
{
    if (std::isnan(n) || std::isnan(r) || n < 0.0 || r < 0.0 || n < r)
        return kNaN;
    n = std::floor(n);
    r = std::floor(r);
    // For n = 5 and r = 2 the loop multiplies 5 * 4 = 20; r = 0 skips it and gives 1.
    double result = 1.0;
    if (countFromInfinity(n, r, &result))
        return result;
    /* After i steps the product is n! / (n - i)!, at least i!: at most 171
     * factors before infinity. */
    for (double i = 0.0; i < r && std::isfinite(result); i += 1.0)
        result *= n - i;
    return result;
}

double constantPi() { return 3.14159265358979323846; }
double constantE() { return 2.71828182845904523536; }

// Just the pointer that matches arity is set. base() chooses by arity and calls without a null
// test, so a new entry must keep the two in step.
struct Function {
    const char* name;
    int arity;
    double (*f0)();
    double (*f1)(double);
    double (*f2)(double, double);
};

double absolute(double a) { return std::fabs(a); }
double arcCos(double a) { return std::acos(a); }
double arcSin(double a) { return std::asin(a); }
double arcTan(double a) { return std::atan(a); }
double arcTan2(double a, double b) { return std::atan2(a, b); }
double ceiling(double a) { return std::ceil(a); }
double cosine(double a) { return std::cos(a); }
double hypCosine(double a) { return std::cosh(a); }
double exponential(double a) { return std::exp(a); }
double floorOf(double a) { return std::floor(a); }
double naturalLog(double a) { return std::log(a); }
double decimalLog(double a) { return std::log10(a); }
double power(double a, double b) { return std::pow(a, b); }
double sine(double a) { return std::sin(a); }
double hypSine(double a) { return std::sinh(a); }
double squareRoot(double a) { return std::sqrt(a); }
double tangent(double a) { return std::tan(a); }
double hypTangent(double a) { return std::tanh(a); }

// Names are matched whole and with case. "log" and "log10" are both decimal, "ln" is the natural
// one.
const Function kFunctions[] = {
    {"abs", 1, nullptr, absolute, nullptr},
    {"acos", 1, nullptr, arcCos, nullptr},
    {"asin", 1, nullptr, arcSin, nullptr},
    {"atan", 1, nullptr, arcTan, nullptr},
    {"atan2", 2, nullptr, nullptr, arcTan2},
    {"ceil", 1, nullptr, ceiling, nullptr},
    {"cos", 1, nullptr, cosine, nullptr},
    {"cosh", 1, nullptr, hypCosine, nullptr},
    {"e", 0, constantE, nullptr, nullptr},
    {"exp", 1, nullptr, exponential, nullptr},
    {"fac", 1, nullptr, factorial, nullptr},
    {"floor", 1, nullptr, floorOf, nullptr},
    {"ln", 1, nullptr, naturalLog, nullptr},
    {"log", 1, nullptr, decimalLog, nullptr},
    {"log10", 1, nullptr, decimalLog, nullptr},
    {"ncr", 2, nullptr, nullptr, combinations},
    {"npr", 2, nullptr, nullptr, permutations},
    {"pi", 0, constantPi, nullptr, nullptr},
    {"pow", 2, nullptr, nullptr, power},
    {"sin", 1, nullptr, sine, nullptr},
    {"sinh", 1, nullptr, hypSine, nullptr},
    {"sqrt", 1, nullptr, squareRoot, nullptr},
    {"tan", 1, nullptr, tangent, nullptr},
    {"tanh", 1, nullptr, hypTangent, nullptr},
};

/* Numbers are read with the C locale's conventions, never the process's. */
locale_t numberLocale()
{
    // Made once, at the first number read, and kept for the life of the process. With it the
    // decimal mark is a point, which leaves the comma free to separate arguments.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    return c;
}

enum class Token { End, Number, Name, Operator, Open, Close, Separator, Error };

class Parser {
public:
    // Loads the first token, which parse() relies on. The text is not copied and must outlive the
    // parser.
    explicit Parser(const char* text) : m_next(text) { advance(); }

    double parse()
    {
        const double v = list();
        // Anything left over is an error: "2 3" stops after the 2 and gives NaN.
        if (m_token != Token::End)
            m_failed = true;
        return m_failed ? kNaN : v;
    }

private:
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    void advance()
    {
        for (;;) {
            const char c = *m_next;
            // m_next stays on the terminator, so further calls give End again and never read past
            // the text.
            if (c == '\0') {
                m_token = Token::End;
                return;
            }
            if (isDigit(c) || c == '.') {
                char* end = nullptr;
                // Takes the longest number it can: "1e3" is one token, while "2e" gives 2 and then
                // the name "e". Signs never get here, as they are operators.
                m_value = strtod_l(m_next, &end, numberLocale());
                // Nothing was converted, as with a lone point.
                if (end == m_next) {
                    m_token = Token::Error;
                    return;
                }
                m_next = end;
                m_token = Token::Number;
                return;
            }
            if (isLetter(c)) {
                const char* start = m_next;
                while (isLetter(*m_next) || isDigit(*m_next) || *m_next == '_')
                    ++m_next;
                const size_t length = size_t(m_next - start);
                m_function = nullptr;
                for (const Function& f : kFunctions) {
                    // The length test keeps "atan" from matching the first four letters of
                    // "atan2".
                    if (std::strlen(f.name) == length && std::strncmp(f.name, start, length) == 0) {
                        m_function = &f;
                        break;
                    }
                }
                m_token = m_function ? Token::Name : Token::Error;
                return;
            }
            ++m_next;
            switch (c) {
            case '+': case '-': case '*': case '/': case '^': case '%':
                m_operator = c;
                m_token = Token::Operator;
                return;
            case '(':
                m_token = Token::Open;
                return;
            case ')':
                m_token = Token::Close;
                return;
            case ',':
                m_token = Token::Separator;
                return;
            case ' ': case '\t': case '\n': case '\r':
                continue;
            default:
                m_token = Token::Error;
                return;
            }
        }
    }

    bool isOperator(char op) const { return m_token == Token::Operator && m_operator == op; }

    void fail() { m_failed = true; }

    /* list = expr {"," expr} */
    double list()
    {
        // The value is that of the last expression, so "1, 2, 3" gives 3; the earlier ones are
        // still parsed and must be valid.
        double v = expr();
        while (!m_failed && m_token == Token::Separator) {
            advance();
            v = expr();
        }
        return v;
    }

    /* expr = term {("+" | "-") term} */
    double expr()
    {
        double v = term();
        while (!m_failed && (isOperator('+') || isOperator('-'))) {
            const char op = m_operator;
            advance();
            const double rhs = term();
            // Works from left to right: 10 - 4 - 3 gives 3.
            v = op == '+' ? v + rhs : v - rhs;
        }
        return v;
    }

    /* term = factor {("*" | "/" | "%") factor} */
    double term()
    {
        double v = factor();
        while (!m_failed && (isOperator('*') || isOperator('/') || isOperator('%'))) {
            const char op = m_operator;
            advance();
            const double rhs = factor();
            // The remainder takes the sign of the left side: -7 % 3 gives -1.
            v = op == '*' ? v * rhs : op == '/' ? v / rhs : std::fmod(v, rhs);
        }
        return v;
    }

    /* factor = power {"^" power}, left to right */
    double factor()
    {
        double v = power();
        while (!m_failed && isOperator('^')) {
            advance();
            // 2^3^2 is (2^3)^2 = 64. Signs belong to the operand, so -2^2 gives 4 and 2^-1 gives
            // 0.5.
            v = std::pow(v, power());
        }
        return v;
    }

    /* power = {"+" | "-"} base */
    double power()
    {
        bool negate = false;
        // Signs are folded in a loop, so a long run of them uses no nesting depth; "--3" gives 3.
        while (isOperator('+') || isOperator('-')) {
            if (m_operator == '-')
                negate = !negate;
            advance();
        }
        const double v = base();
        return negate ? -v : v;
    }

    double base()
    {
        if (m_failed)
            return kNaN;
        // All nesting passes through here, and the innermost number counts as a level too: 255
        // parentheses around a number pass, 256 fail. The early return leaves the count raised,
        // which does not matter as the failure is final.
        if (++m_depth > kMaxDepth) {
            fail();
            return kNaN;
        }
        double v = kNaN;
        switch (m_token) {
        case Token::Number:
            v = m_value;
            advance();
            break;
        case Token::Name: {
            // Kept aside because advance() overwrites m_function when another name follows, as in
            // "sin cos 1".
            const Function* f = m_function;
            advance();
            // Constants may be written "pi" or "pi()"; "pi(1)" fails.
            if (f->arity == 0) {
                if (m_token == Token::Open) {
                    advance();
                    if (m_token != Token::Close)
                        fail();
                    else
                        advance();
                }
                v = f->f0();
            } else if (f->arity == 1) {
                // The argument is a single operand with its signs, so parentheses are optional:
                // "abs -3" gives 3, and "sin 2^2" squares the sine of 2.
                v = f->f1(power());
            } else {
                // Two arguments need the parentheses. They are read with expr(), not list(), which
                // would swallow the comma; a third argument fails at the test for the closing one.
                if (m_token != Token::Open) {
                    fail();
                    break;
                }
                advance();
                const double a = expr();
                if (m_failed || m_token != Token::Separator) {
                    fail();
                    break;
                }
                advance();
                const double b = expr();
                if (m_failed || m_token != Token::Close) {
                    fail();
                    break;
                }
                advance();
                v = f->f2(a, b);
            }
            break;
        }
        case Token::Open:
            advance();
            v = list();
            if (m_token != Token::Close)
                fail();
            else
                advance();
            break;
        // An operand is missing here: the end of the text, an unknown character or name, or a
        // token such as "*" or ")". Empty text ends up here too and gives NaN.
        default:
            fail();
            break;
        }
        --m_depth;
        return v;
    }

    // First character not yet turned into a token. m_value, m_operator and m_function below have a
    // meaning only while m_token is of the matching kind.
    const char* m_next;
    Token m_token = Token::End;
    double m_value = 0.0;
    char m_operator = 0;
    const Function* m_function = nullptr;
    int m_depth = 0;
    bool m_failed = false;
};

} // namespace

double interpretExpression(const char* text)
{
    if (!text)
        return kNaN;
    return Parser(text).parse();
}

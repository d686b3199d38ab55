#ifndef EXPRESSIONINTERPRETER_H
#define EXPRESSIONINTERPRETER_H

/*
 * Evaluates one arithmetic expression in the cursor-math language: numbers,
 * parentheses, + - * / % ^ (all left-associative; unary minus binds tighter
 * than ^), the comma operator (value of the last), the constants pi and e,
 * the functions of one argument (callable without parentheses: "sqrt 4")
 * abs acos asin atan ceil cos cosh exp fac floor ln log log10 sin sinh sqrt
 * tan tanh, and of two arguments atan2 ncr npr pow. log is base 10, ln
 * natural. Anything that does not parse gives NaN. Numbers are read the same
 * whatever the process locale.
 */
double interpretExpression(const char* text);

#endif // EXPRESSIONINTERPRETER_H

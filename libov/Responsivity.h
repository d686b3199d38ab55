// Built-in relative responsivity curves of the three detector types.
#ifndef OV_RESPONSIVITY_H
#define OV_RESPONSIVITY_H

// c[0] x^n + c[1] x^(n-1) + ... + c[n], each power taken with pow().
double ov_eval_polynomial(const double* coefficients, int degree, double x);

#endif

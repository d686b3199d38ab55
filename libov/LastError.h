// The process-wide last error of libov: one code and one message, set by
// failing calls on any thread. The pair is stored and read whole, so that a
// reader always gets a code with its own message; callers on several threads
// still see each other's errors, and act on results.
#ifndef OV_LAST_ERROR_H
#define OV_LAST_ERROR_H

// Stores the code with its table message; returns the code.
int ov_set_error(int code);
// Stores the code with a specific static text; returns the code.
int ov_set_error_message(int code, const char* text);
// Stores 0 with "success"; returns 0.
int ov_reset_error();
// The table message of a code ("unknown error" outside the table).
const char* ov_error_text(int code);

#endif

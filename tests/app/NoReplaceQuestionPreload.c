/*
 * Preloaded (LD_PRELOAD) into a program whose save dialog is GTK's (Qt's
 * gtk3 platform theme), makes that dialog one that never asks before it
 * replaces a file: every caller's request for the question is turned into
 * none. A test that relies on the system's dialog asking must fail with it.
 */
#define _GNU_SOURCE
#include <dlfcn.h>

typedef void (*SetConfirmationFn)(void*, int);

void gtk_file_chooser_set_do_overwrite_confirmation(void* chooser, int confirm)
{
    (void)confirm;
    static SetConfirmationFn real;
    if (!real) {
        /* GTK comes with the platform theme's plugin, loaded after this
         * library and into a scope of its own. */
        void* gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (gtk)
            real = (SetConfirmationFn)dlsym(gtk, "gtk_file_chooser_set_do_overwrite_confirmation");
        if (!real)
            real = (SetConfirmationFn)dlsym(RTLD_NEXT, "gtk_file_chooser_set_do_overwrite_confirmation");
    }
    if (real)
        real(chooser, 0);
}

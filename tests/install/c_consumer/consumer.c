/* Assembles each file named on the command line through the C interface
 * and prints what the library reported: one line per diagnostic, then the
 * result. */
#include <asmlib/asmlib_c.h>
#include <stdio.h>

struct seen {
  int diagnostics;
};

static void on_diagnostic(const asmlib_diagnostic* d, void* user) {
  struct seen* seen = (struct seen*)user;
  seen->diagnostics++;
  printf("%s:%d: %s: %s\n", d->file, d->line,
         d->severity == ASMLIB_SEVERITY_WARNING ? "warning" : "error", d->text);
}

int main(int argc, char** argv) {
  printf("%s\n", asmlib_version());
  for (int i = 1; i < argc; ++i) {
    struct seen seen = {0};
    asmlib_options options;
    asmlib_options_init(&options, sizeof options);
    options.on_diagnostic = on_diagnostic;
    options.user = &seen;
    int result = asmlib_assemble(argv[i], 0, &options);
    printf("result %d, %d diagnostics\n", result, seen.diagnostics);
  }
  return 0;
}

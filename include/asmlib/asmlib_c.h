/* picmac's assembler library for C and for the foreign-function interfaces
 * of other languages: one call assembles one source file.
 *
 * The options travel in a struct that starts with its own size.  Fill it
 * with asmlib_options_init (which sets the defaults and the size), change
 * the fields you need, and pass it to asmlib_assemble.  A program built
 * against an older header passes a smaller size; the fields it does not
 * know keep their defaults, so new fields are only ever added at the end. */
#ifndef ASMLIB_ASMLIB_C_H
#define ASMLIB_ASMLIB_C_H

#include <stddef.h>

#if defined(__GNUC__) || defined(__clang__)
#define ASMLIB_C_API __attribute__((visibility("default")))
#else
#define ASMLIB_C_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Results of asmlib_assemble. */
enum {
  ASMLIB_RESULT_CLEAN = 0,   /* no diagnostics */
  ASMLIB_RESULT_NOT_RUN = 1, /* the run could not start or was abandoned */
  ASMLIB_RESULT_ERRORS = 2,  /* errors were found; no object file */
  ASMLIB_RESULT_WARNINGS = 3 /* warnings only */
};

enum { ASMLIB_SEVERITY_WARNING = 0, ASMLIB_SEVERITY_ERROR = 1 };

/* Object file formats: INHX8M (low byte first at twice the word address),
 * INHX8S (low and high bytes in BASE.hxl and BASE.hxh), INHX16 (high byte
 * first at the word address), INHX32 (INHX8M after an extended linear
 * address record).  ASMLIB_FORMAT_DEFAULT takes the syntax's own: INHX8M in
 * picmac's syntax, INHX32 in the gpasm syntax. */
enum {
  ASMLIB_FORMAT_DEFAULT = -1,
  ASMLIB_INHX8M = 0,
  ASMLIB_INHX8S = 1,
  ASMLIB_INHX16 = 2,
  ASMLIB_INHX32 = 3
};

/* The language of the source.
 *
 * ASMLIB_SYNTAX_PICMAC: picmac's own.  The outputs are BASE.LST, BASE.OBJ,
 * BASE.ERR and BASE.COD (the COD file filled only with generate_cod), the
 * object file in INHX8M with one record per word.
 *
 * ASMLIB_SYNTAX_GPASM: the language gpasm (gputils) reads: LIST P=,
 * #include, __CONFIG, CBLOCK, #define, a hexadecimal default radix.  The
 * outputs take gpasm's names, BASE.hex, BASE.lst, BASE.err and BASE.cod,
 * the COD file is always filled, and the object file is INHX32 unless
 * object_format names another format, its records packed as gpasm packs
 * them (up to 16 bytes, sorted by address).  A diagnostic's text ends in
 * gpasm's message number ("[302]"), and the processor headers that lie
 * beside the library (p16f84a.inc, ...) are found without include_dirs. */
enum { ASMLIB_SYNTAX_PICMAC = 0, ASMLIB_SYNTAX_GPASM = 1 };

/* Icons of a message box. */
enum { ASMLIB_ICON_STOP = 0, ASMLIB_ICON_EXCLAMATION = 1, ASMLIB_ICON_INFORMATION = 2 };

/* An expansion a diagnostic's statement came through. */
typedef struct asmlib_note {
  const char* file; /* the file of the call */
  int line;         /* the line of the call, from 1 */
  const char* text; /* "in expansion of macro 'NAME'", "in expansion of REPT block", ... */
} asmlib_note;

/* One diagnostic, named by the file and line that caused it (for a
 * statement of a macro expansion or a repeat block, the line of its body).
 * The texts live until the callback returns; check `size` before reading a
 * field added after the first ones. */
typedef struct asmlib_diagnostic {
  size_t size;              /* sizeof the struct as the library fills it */
  const char* file;         /* the source file, as the run named it */
  int line;                 /* its line, from 1 */
  int severity;             /* ASMLIB_SEVERITY_... */
  const char* text;         /* the message; in the gpasm syntax it ends in "[NNN]" */
  int pass;                 /* 1 or 2 */
  const char* source_line;  /* the statement as assembled; "" when none */
  int column;               /* where in source_line the culprit starts, from 0; -1: unknown.
                               An editor's column is column + 1 */
  size_t note_count;        /* the number of notes */
  const asmlib_note* notes; /* the calls, innermost first */
  /* Added later: the INCLUDEs that brought `file` in, innermost first (their
   * text is ""); none for the main source. */
  size_t include_count;
  const asmlib_note* includes;
} asmlib_diagnostic;

typedef void (*asmlib_diagnostic_callback)(const asmlib_diagnostic* diagnostic, void* user);
/* A message box: user messages (caption "User Message") and reports. */
typedef void (*asmlib_message_callback)(const char* text, const char* caption, int icon,
                                        void* user);
/* Polled between statements; not 0 abandons the run. */
typedef int (*asmlib_cancel_callback)(void* user);
/* A file the run could not open, create, write or put in place, with the
 * operating system's reason (its strerror text); comes just before the
 * message box that reports the same failure. */
typedef void (*asmlib_file_error_callback)(const char* file, const char* reason, void* user);

typedef struct asmlib_options {
  size_t size; /* set by asmlib_options_init */

  /* The assembly options (defaults in brackets). */
  int max_errors;            /* [12] abandon the run at this many errors; below 1: 25 */
  int suppress_include;      /* [0] leave included files out of the listing */
  int suppress_comments;     /* [0] leave comment lines out of the listing */
  int suppress_macros;       /* [0] leave macro text out of the listing */
  int verbose;               /* [0] end the listing with the symbol tables */
  int suppress_warnings;     /* [0] drop warnings */
  int force_macro_expansion; /* [0] expand macro calls after an error */

  /* Directories searched for INCLUDE files, in order: an array of
   * include_dir_count names (NULL entries are skipped); NULL for none. */
  const char* const* include_dirs;
  size_t include_dir_count;

  /* What the host is told; each may be NULL.  `user` is passed back. */
  asmlib_diagnostic_callback on_diagnostic; /* [NULL] each diagnostic */
  asmlib_message_callback on_message;       /* [NULL] each message box */
  asmlib_cancel_callback cancel_requested;  /* [NULL] asked between statements */
  void* user;                               /* [NULL] handed to every callback */

  /* The file options. */
  int generate_cod; /* [0] fill the .COD file for a debugger (the gpasm syntax
                       always fills it) */

  /* An assembly option added later (fields are only ever appended). */
  int range_warnings; /* [0] warn of an operand that does not fit its field:
                         positive yes, negative no, 0 as the syntax has it
                         (no in picmac's, yes in the gpasm syntax) */

  /* Added later: told of files the system refused; may be NULL. */
  asmlib_file_error_callback on_file_error;

  /* More file options. */
  int object_format;           /* [ASMLIB_FORMAT_DEFAULT] one of ASMLIB_INHX..., or
                                  the syntax's own */
  const char* object_file;     /* [NULL] the object file; the other outputs take its name
                                  with their own extensions.  NULL: beside the source */
  int write_dependencies;      /* [0] write a make dependency file with the object file */
  const char* dependency_file; /* [NULL] where; NULL: BASE.d beside the object file */
  int phony_targets;           /* [0] a phony target for every included file */

  /* Added later: the source's syntax. */
  int syntax; /* [ASMLIB_SYNTAX_PICMAC] one of ASMLIB_SYNTAX_... */

  /* Added later: the object file's lines end in CR LF. */
  int dos_line_ends; /* [0] */

  /* Added later: gpasm's command-line options, read by the gpasm syntax. */
  const char* const* defines; /* [NULL] define_count texts "NAME" or "NAME=VALUE", each
                                 as #define NAME VALUE before the first line */
  size_t define_count;        /* [0] */
  int radix;                  /* [0] the default radix, 8, 10 or 16; 0: the syntax's (16) */
  int message_level;          /* [-1] the first ERRORLEVEL: 0, 1 or 2; -1: none */
  int force_list;             /* [0] ignore NOLIST */
  int ignore_case;            /* [0] names in any case */
  int bank_tracking;          /* [0] message 302 knows the bank the last BANKSEL chose on a
                                 straight path, and is quiet where it is right */

  /* Added later: the PIC18's extended instruction set in the gpasm syntax. */
  int extended; /* [0] take ADDFSR, SUBFSR, ADDULNK, SUBULNK, CALLW, PUSHL, MOVSF,
                   MOVSS and the indexed literal offset mode ([k] operands), as
                   gpasm's -y does */
} asmlib_options;

/* Fills the first `size` bytes of *options with the defaults and sets its
 * size field; pass sizeof(asmlib_options). */
ASMLIB_C_API void asmlib_options_init(asmlib_options* options, size_t size);

/* Assembles `source` for the host processor code `processor`; 0 lets the
 * source name its processor (DEVICE in picmac's syntax, LIST P= or
 * PROCESSOR in the gpasm syntax).  The codes:
 *
 *    5 PIC16C54    10 PIC16C55    14 PIC16C56    18 PIC16C57    22 PIC16C58
 *   74 PIC16F54    75 PIC16F57    70 PIC12C508   71 PIC12C509   72 PIC12F508
 *   73 PIC12F509   30 PIC16C71    80 PIC16C84    81 PIC16F83    82 PIC16F84
 *   83 PIC16F84A   60 PIC17C42
 *
 * (6 to 9 name the PIC16C54 too, 11 to 13 the PIC16C55, 15 to 17 the
 * PIC16C56, 19 to 21 the PIC16C57, 23 to 25 the PIC16C58, 31, 40 and 50 the
 * PIC16C71, 61 the PIC17C42), and the codes of every other processor the
 * library knows, which asmlib_processor_code gives by name and
 * `picmac --list-processors` lists (asmlib/processors.h in C++).  A code the
 * library does not know ends the run before it starts (ASMLIB_RESULT_NOT_RUN).
 * The outputs lie beside the source, or beside object_file.  `options` may
 * be NULL for the defaults.  Returns one of ASMLIB_RESULT_...  Runs in
 * different threads do not interfere. */
ASMLIB_C_API int asmlib_assemble(const char* source, int processor, const asmlib_options* options);

/* The host processor code of the processor `name` ("16F84A", "PIC16F877A",
 * "p12f675": any case, with or without PIC or P), to pass to
 * asmlib_assemble: every processor the library knows has one.  -1 when
 * the library knows no processor of that name. */
ASMLIB_C_API int asmlib_processor_code(const char* name);

/* The library's name and version, as the listing header shows them. */
ASMLIB_C_API const char* asmlib_version(void);

#ifdef __cplusplus
}
#endif

#endif /* ASMLIB_ASMLIB_C_H */

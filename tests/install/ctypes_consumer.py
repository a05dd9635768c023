"""Assembles each file named on the command line through the C interface,
loaded with ctypes, and prints what the library reported, as the C
consumer does.  The first argument is the library's path; a
--syntax=gpasm before a source reads it (and those after it) in the gpasm
syntax, --processor=CODE assembles it for that processor code.

Every struct, field and constant of asmlib/asmlib_c.h is mirrored here, in
the header's order, so that this file is the template of a Python host."""
import ctypes
import sys

# Results of asmlib_assemble.
RESULT_CLEAN, RESULT_NOT_RUN, RESULT_ERRORS, RESULT_WARNINGS = 0, 1, 2, 3
SEVERITY_WARNING, SEVERITY_ERROR = 0, 1
# Object formats; FORMAT_DEFAULT is the syntax's own (INHX8M in picmac's,
# INHX32 in the gpasm syntax).
FORMAT_DEFAULT, INHX8M, INHX8S, INHX16, INHX32 = -1, 0, 1, 2, 3
SYNTAX_PICMAC, SYNTAX_GPASM = 0, 1
ICON_STOP, ICON_EXCLAMATION, ICON_INFORMATION = 0, 1, 2

# The host codes of the first processors (0: the source names its
# processor); asmlib_processor_code gives every one the library knows by its
# name, and `picmac --list-processors` lists them.
PROCESSORS = {
    "16C54": 5, "16C55": 10, "16C56": 14, "16C57": 18, "16C58": 22,
    "16F54": 74, "16F57": 75, "12C508": 70, "12C509": 71, "12F508": 72,
    "12F509": 73, "16C71": 30, "16C84": 80, "16F83": 81, "16F84": 82,
    "16F84A": 83, "17C42": 60,
}


class Note(ctypes.Structure):
    _fields_ = [("file", ctypes.c_char_p), ("line", ctypes.c_int), ("text", ctypes.c_char_p)]


class Diagnostic(ctypes.Structure):
    _fields_ = [("size", ctypes.c_size_t), ("file", ctypes.c_char_p),
                ("line", ctypes.c_int), ("severity", ctypes.c_int),
                ("text", ctypes.c_char_p), ("pass_", ctypes.c_int),
                ("source_line", ctypes.c_char_p), ("column", ctypes.c_int),
                ("note_count", ctypes.c_size_t), ("notes", ctypes.POINTER(Note)),
                ("include_count", ctypes.c_size_t), ("includes", ctypes.POINTER(Note))]


DIAGNOSTIC = ctypes.CFUNCTYPE(None, ctypes.POINTER(Diagnostic), ctypes.c_void_p)
MESSAGE = ctypes.CFUNCTYPE(None, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_void_p)
CANCEL = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)
FILE_ERROR = ctypes.CFUNCTYPE(None, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_void_p)


class Options(ctypes.Structure):
    _fields_ = [("size", ctypes.c_size_t), ("max_errors", ctypes.c_int),
                ("suppress_include", ctypes.c_int), ("suppress_comments", ctypes.c_int),
                ("suppress_macros", ctypes.c_int), ("verbose", ctypes.c_int),
                ("suppress_warnings", ctypes.c_int), ("force_macro_expansion", ctypes.c_int),
                ("include_dirs", ctypes.POINTER(ctypes.c_char_p)),
                ("include_dir_count", ctypes.c_size_t),
                ("on_diagnostic", DIAGNOSTIC), ("on_message", MESSAGE),
                ("cancel_requested", CANCEL), ("user", ctypes.c_void_p),
                ("generate_cod", ctypes.c_int), ("range_warnings", ctypes.c_int),
                ("on_file_error", FILE_ERROR),
                ("object_format", ctypes.c_int), ("object_file", ctypes.c_char_p),
                ("write_dependencies", ctypes.c_int), ("dependency_file", ctypes.c_char_p),
                ("phony_targets", ctypes.c_int),
                ("syntax", ctypes.c_int),
                ("dos_line_ends", ctypes.c_int),
                ("defines", ctypes.POINTER(ctypes.c_char_p)), ("define_count", ctypes.c_size_t),
                ("radix", ctypes.c_int), ("message_level", ctypes.c_int),
                ("force_list", ctypes.c_int), ("ignore_case", ctypes.c_int),
                ("bank_tracking", ctypes.c_int), ("extended", ctypes.c_int)]


def main():
    lib = ctypes.CDLL(sys.argv[1])
    lib.asmlib_version.restype = ctypes.c_char_p
    lib.asmlib_assemble.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(Options)]
    lib.asmlib_options_init.argtypes = [ctypes.POINTER(Options), ctypes.c_size_t]
    lib.asmlib_processor_code.argtypes = [ctypes.c_char_p]
    print(lib.asmlib_version().decode())
    syntax, processor = SYNTAX_PICMAC, 0
    for source in sys.argv[2:]:
        if source == "--syntax=gpasm":
            syntax = SYNTAX_GPASM
            continue
        if source.startswith("--processor="):
            name = source.split("=", 1)[1]
            processor = PROCESSORS.get(name) or lib.asmlib_processor_code(name.encode())
            continue
        seen = []

        def on_diagnostic(d, _user):
            d = d.contents
            seen.append(d)
            for i in range(d.include_count):
                print("In file included from %s:%d:" % (d.includes[i].file.decode(),
                                                        d.includes[i].line))
            column = "%d:" % (d.column + 1) if d.column >= 0 else ""
            print("%s:%d:%s %s: %s" % (d.file.decode(), d.line, column,
                                       "warning" if d.severity == SEVERITY_WARNING else "error",
                                       d.text.decode()))

        def on_file_error(name, reason, _user):
            print("%s: %s" % (name.decode(), reason.decode()))

        callback, file_error = DIAGNOSTIC(on_diagnostic), FILE_ERROR(on_file_error)
        options = Options()
        lib.asmlib_options_init(ctypes.byref(options), ctypes.sizeof(options))
        options.on_diagnostic = callback
        options.on_file_error = file_error
        options.syntax = syntax
        result = lib.asmlib_assemble(source.encode(), processor, ctypes.byref(options))
        print("result %d, %d diagnostics" % (result, len(seen)))


main()

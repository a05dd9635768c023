"""Assembles each file named on the command line through the C interface,
loaded with ctypes, and prints what the library reported, as the C
consumer does.  The first argument is the library's path."""
import ctypes
import sys


class Diagnostic(ctypes.Structure):
    _fields_ = [("size", ctypes.c_size_t), ("file", ctypes.c_char_p),
                ("line", ctypes.c_int), ("severity", ctypes.c_int),
                ("text", ctypes.c_char_p), ("pass_", ctypes.c_int)]


DIAGNOSTIC = ctypes.CFUNCTYPE(None, ctypes.POINTER(Diagnostic), ctypes.c_void_p)
MESSAGE = ctypes.CFUNCTYPE(None, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int, ctypes.c_void_p)
CANCEL = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)


class Options(ctypes.Structure):
    _fields_ = [("size", ctypes.c_size_t), ("max_errors", ctypes.c_int),
                ("suppress_include", ctypes.c_int), ("suppress_comments", ctypes.c_int),
                ("suppress_macros", ctypes.c_int), ("verbose", ctypes.c_int),
                ("suppress_warnings", ctypes.c_int), ("force_macro_expansion", ctypes.c_int),
                ("include_dirs", ctypes.POINTER(ctypes.c_char_p)),
                ("include_dir_count", ctypes.c_size_t),
                ("on_diagnostic", DIAGNOSTIC), ("on_message", MESSAGE),
                ("cancel_requested", CANCEL), ("user", ctypes.c_void_p),
                ("generate_cod", ctypes.c_int), ("range_warnings", ctypes.c_int)]


def main():
    lib = ctypes.CDLL(sys.argv[1])
    lib.asmlib_version.restype = ctypes.c_char_p
    lib.asmlib_assemble.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(Options)]
    lib.asmlib_options_init.argtypes = [ctypes.POINTER(Options), ctypes.c_size_t]
    print(lib.asmlib_version().decode())
    for source in sys.argv[2:]:
        seen = []

        def on_diagnostic(d, _user):
            d = d.contents
            seen.append(d)
            print("%s:%d: %s: %s" % (d.file.decode(), d.line,
                                     "warning" if d.severity == 0 else "error",
                                     d.text.decode()))

        callback = DIAGNOSTIC(on_diagnostic)
        options = Options()
        lib.asmlib_options_init(ctypes.byref(options), ctypes.sizeof(options))
        options.on_diagnostic = callback
        result = lib.asmlib_assemble(source.encode(), 0, ctypes.byref(options))
        print("result %d, %d diagnostics" % (result, len(seen)))


main()

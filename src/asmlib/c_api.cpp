// The C interface: a host that forwards to the caller's callbacks, and the
// options struct read only as far as the caller's size says it reaches.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "asmlib/asmlib.h"
#include "asmlib/asmlib_c.h"
#include "asmlib/processors.h"

namespace asmlib {

namespace {

// Passes each event of the run to the caller's callback. A callback left null drops its event, or
// for cancelling answers no, so a caller may set only those it wants. The strings and arrays
// handed over are borrowed from the call's arguments and locals, so a callback must copy what it
// wants to keep.
class TCallbackHost : public THost {
 public:
  explicit TCallbackHost(const asmlib_options& options) : options(options) {}

  void MessageBox(const std::string& text, const std::string& caption, TIcon icon) override {
    if (options.on_message == nullptr) return;
    // An icon that is neither Stop nor Exclamation goes out as information.
    int code = icon == TIcon::Stop          ? ASMLIB_ICON_STOP
               : icon == TIcon::Exclamation ? ASMLIB_ICON_EXCLAMATION
                                            : ASMLIB_ICON_INFORMATION;
    options.on_message(text.c_str(), caption.c_str(), code, options.user);
  }

  void OnDiagnostic(const TDiagnostic& d) override {
    if (options.on_diagnostic == nullptr) return;
    asmlib_diagnostic out{};
    out.size = sizeof out;
    out.file = d.file.c_str();
    out.line = d.line;
    out.severity =
        d.severity == TDiagSeverity::Warning ? ASMLIB_SEVERITY_WARNING : ASMLIB_SEVERITY_ERROR;
    out.text = d.text.c_str();
    out.pass = d.pass;
    out.source_line = d.sourceLine.c_str();
    out.column = d.column;
    // Declared outside the branch-free filling of `out` because `out.notes` points into this
    // vector until the callback returns. The loop takes each note by reference, since the c_str()
    // of a copy would dangle once the loop moved on.
    std::vector<asmlib_note> notes;
    for (const TDiagnosticNote& note : d.notes)
      notes.push_back({note.file.c_str(), note.line, note.text.c_str()});
    out.note_count = notes.size();
    // An empty list goes out as a null pointer with count 0.
    out.notes = notes.empty() ? nullptr : notes.data();
    std::vector<asmlib_note> includes;
    for (const TDiagnosticNote& include : d.includedFrom)
      includes.push_back({include.file.c_str(), include.line, include.text.c_str()});
    out.include_count = includes.size();
    out.includes = includes.empty() ? nullptr : includes.data();
    options.on_diagnostic(&out, options.user);
  }

  void OnFileError(const std::string& file, const std::string& reason) override {
    if (options.on_file_error != nullptr)
      options.on_file_error(file.c_str(), reason.c_str(), options.user);
  }

  bool CancelRequested() override {
    return options.cancel_requested != nullptr && options.cancel_requested(options.user) != 0;
  }

 private:
  // A reference, not a copy: the options must outlive the host, as asmlib_assemble's local ones do
  // by being declared first.
  const asmlib_options& options;
};

// Folds a C truth value to 0 or 1 before it narrows: 65536 gives 1, where a plain cast to int16_t
// would give 0.
int16_t Switch(int value) { return value != 0 ? 1 : 0; }

}  // namespace

}  // namespace asmlib

extern "C" {

// `size` is the size of the struct as the caller compiled it, and `options` must have that many
// bytes. All of them are zeroed, then the defaults are copied over the part both sides know. With
// a larger caller struct the tail stays zero and the recorded size is the library's; with a
// smaller one nothing is written past its end.
void asmlib_options_init(asmlib_options* options, size_t size) {
  if (options == nullptr) return;
  asmlib_options defaults{};
  defaults.size = size < sizeof defaults ? size : sizeof defaults;
  defaults.max_errors = 12;
  defaults.object_format = ASMLIB_FORMAT_DEFAULT;
  defaults.message_level = -1;
  std::memset(static_cast<void*>(options), 0, size);
  std::memcpy(static_cast<void*>(options), &defaults, defaults.size);
}

// Builds a complete options struct, turns it into the settings of a host on the stack, and runs
// the assembly with it. A null `given` means defaults throughout.
int asmlib_assemble(const char* source, int processor, const asmlib_options* given) {
  using namespace asmlib;
  // The caller's fields, its unknown ones at their defaults.
  asmlib_options options{};
  asmlib_options_init(&options, sizeof options);
  if (given != nullptr) {
    // Fields beyond the caller's size keep the defaults set above, so `given->size` must be filled
    // in; a size of 0 takes nothing from the caller.
    size_t size = given->size < sizeof options ? given->size : sizeof options;
    std::memcpy(static_cast<void*>(&options), given, size);
    // The copy brought the caller's size along; the local struct is complete again.
    options.size = sizeof options;
  }
  // Checked before the cast to int16_t at the end, which would wrap 65537 to 1 and so pick another
  // code; out of range becomes -1.
  if (processor < INT16_MIN || processor > INT16_MAX) processor = -1;
  TCallbackHost host(options);
  TMacOptions& settings = host.Settings();
  settings.SetMaxErrorsAllowed(TMacOptions::MaxErrorsFrom(options.max_errors));
  settings.SetSuppressInclude(Switch(options.suppress_include));
  settings.SetSuppressComments(Switch(options.suppress_comments));
  settings.SetSuppressMacros(Switch(options.suppress_macros));
  settings.SetVerboseListing(Switch(options.verbose));
  settings.SetSuppressWarnings(Switch(options.suppress_warnings));
  settings.SetForceMacroExpansion(Switch(options.force_macro_expansion));
  // Only the sign counts: 5 becomes 1, -3 becomes -1, and 0 stays 0.
  settings.SetRangeWarnings(options.range_warnings > 0 ? 1 : options.range_warnings < 0 ? -1 : 0);
  settings.SetSourceSyntax(options.syntax == ASMLIB_SYNTAX_GPASM ? TSourceSyntax::Gpasm
                                                                 : TSourceSyntax::Picmac);
  TFileOptions& files = host.FileOptions();
  files.generateCod = options.generate_cod != 0;
  switch (options.object_format) {
    case ASMLIB_INHX8M:
      files.objectFormat = TObjectFormat::INHX8M;
      break;
    case ASMLIB_INHX8S:
      files.objectFormat = TObjectFormat::INHX8S;
      break;
    case ASMLIB_INHX16:
      files.objectFormat = TObjectFormat::INHX16;
      break;
    case ASMLIB_INHX32:
      files.objectFormat = TObjectFormat::INHX32;
      break;
    // An unknown value is treated like ASMLIB_FORMAT_DEFAULT and leaves the choice to the syntax.
    default:
      files.objectFormat = TObjectFormat::SyntaxDefault;
      break;
  }
  files.dosLineEnds = options.dos_line_ends != 0;
  TGpasmCommandLine& gpasm = host.GpasmCommandLine();
  if (options.defines != nullptr)
    for (size_t i = 0; i < options.define_count; ++i) {
      if (options.defines[i] == nullptr) continue;
      const std::string define = options.defines[i];
      // Split at the first equals sign: "A=1=2" defines A as "1=2". Without one, `equals` is npos,
      // so substr takes the whole text as the name and the value is empty.
      const size_t equals = define.find('=');
      gpasm.defines.emplace_back(define.substr(0, equals),
                                 equals == std::string::npos ? "" : define.substr(equals + 1));
    }
  // Any other radix, 0 included, leaves the host's own setting alone, as does a message level
  // outside 0 to 2, such as the default -1.
  if (options.radix == 8 || options.radix == 10 || options.radix == 16) gpasm.radix = options.radix;
  if (options.message_level >= 0 && options.message_level <= 2)
    gpasm.messageLevel = options.message_level;
  gpasm.forceList = options.force_list != 0;
  gpasm.ignoreCase = options.ignore_case != 0;
  gpasm.bankTracking = options.bank_tracking != 0;
  gpasm.extended = options.extended != 0;
  if (options.object_file != nullptr) files.objectFile = options.object_file;
  files.writeDependencies = options.write_dependencies != 0;
  if (options.dependency_file != nullptr) files.dependencyFile = options.dependency_file;
  files.phonyTargets = options.phony_targets != 0;
  if (options.include_dirs != nullptr)
    for (size_t i = 0; i < options.include_dir_count; ++i)
      if (options.include_dirs[i] != nullptr)
        host.IncludeDirectories().push_back(options.include_dirs[i]);
  return AssembleSrcWin(&host, source, static_cast<int16_t>(processor));
}

const char* asmlib_version(void) { return asmlib::ProgramVersion(); }

// Looks the name up without its "pic" or "p" prefix first, then as given, so that a name whose
// leading letters belong to it is still found. A null or unknown name gives -1.
int asmlib_processor_code(const char* name) {
  if (name == nullptr) return -1;
  std::string_view bare = name;
  auto startsWith = [&](std::string_view prefix) {
    if (bare.size() < prefix.size()) return false;
    // Setting bit 0x20 makes ASCII letters lower case, so 'P' (0x50) and 'p' (0x70) compare equal.
    // The length test above keeps the index inside `bare`.
    for (size_t i = 0; i < prefix.size(); ++i)
      if ((bare[i] | 0x20) != (prefix[i] | 0x20)) return false;
    return true;
  };
  // The longer prefix is tried first; otherwise "PIC16F84" would lose only its P and be looked up
  // as "IC16F84".
  if (startsWith("pic"))
    bare.remove_prefix(3);
  else if (startsWith("p"))
    bare.remove_prefix(1);
  const asmlib::TProcessorInfo* processor = asmlib::FindProcessorByName(bare);
  if (processor == nullptr) processor = asmlib::FindProcessorByName(name);
  return processor == nullptr ? -1 : asmlib::HostCodeOf(*processor);
}

}  // extern "C"

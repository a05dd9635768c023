// Assembles each file named on the command line through the C++ interface
// and prints what the library reported, as the C consumer does.
#include <asmlib/asmlib.h>

#include <iostream>

namespace {

class CountingHost : public asmlib::THost {
 public:
  void OnDiagnostic(const asmlib::TDiagnostic& d) override {
    ++diagnostics;
    std::cout << d.file << ":" << d.line << ": "
              << (d.severity == asmlib::TDiagSeverity::Warning ? "warning" : "error") << ": "
              << d.text << "\n";
  }
  int diagnostics = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::cout << asmlib::ProgramVersion() << "\n";
  for (int i = 1; i < argc; ++i) {
    CountingHost host;
    int result = asmlib::AssembleSrcWin(&host, argv[i], 0);
    std::cout << "result " << result << ", " << host.diagnostics << " diagnostics\n";
  }
  return 0;
}

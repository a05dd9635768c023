// The symbol file writer.  The symbol file is created empty with every run.
#pragma once

#include <cstdio>

namespace asmlib {

class TMacCOD {
 public:
  explicit TMacCOD(std::FILE* cFile) : codFile(cFile) {}
  std::FILE* File() const { return codFile; }

 private:
  std::FILE* codFile;
};

}  // namespace asmlib

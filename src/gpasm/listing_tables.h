// The end of the gpasm syntax's listing, as gpasm's ends: the symbol table
// sorted by name, the map of the memory the program uses, and the words of
// program memory used and free.
#pragma once

namespace asmlib::gpasm {

struct TShared;

void ListSymbolTable(TShared& shared);
void ListMemoryUsage(TShared& shared);

}  // namespace asmlib::gpasm

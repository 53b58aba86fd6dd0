// The floor for a command's start: a C++ program that prints one line with iostream, built as
// the programs are.
#include <iostream>

int main() {
  std::cout << "hello\n";
  return 0;
}

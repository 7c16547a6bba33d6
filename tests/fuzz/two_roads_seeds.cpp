// Prints the sections of the check of the two roads, one a line, for the fuzz target to start from.
#include <iostream>

#include "support/two_roads.hpp"

int main() {
  for (std::string const& section : test::two_roads_sections()) std::cout << section << '\n';
}

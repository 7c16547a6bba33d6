// A calculator with units: reads one expression per line, and writes its value or its error.
//
//     $ echo "{1, 'km'} + {200, 'm'}" | build/release/examples/evaluate
//     {1200, 'm'}
#include <cstdlib>
#include <iostream>

#include "client/compiler.hpp"
#include "korvane/expr_evaluator.hpp"

int main() {
  korvane::client::Compiler const compiler;
  korvane::compiler::core::ExprEvaluator const evaluate(compiler.translator());

  int status = EXIT_SUCCESS;
  for (std::string line; std::getline(std::cin, line);) {
    try {
      auto const value = evaluate(compiler.read(line));
      std::cout << value << '\n';
    } catch (brf::Exception const& failure) {
      std::cout << "error: " << failure.id() << ": " << failure.what() << '\n';
      status = EXIT_FAILURE;
    } catch (std::exception const& failure) {
      std::cout << "error: " << failure.what() << '\n';
      status = EXIT_FAILURE;
    }
  }
  return status;
}

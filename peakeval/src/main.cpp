/*
 * Hands the standard streams and arguments to runPeakeval and flushes the output before returning.
 */
#include "MainRun.h"

#include <iostream>

int main(int argc, char* argv[])
{
  std::ios::sync_with_stdio(false);
  peakeval::RunEnvironment env{std::cin, std::cout, std::cerr};
  const int code = peakeval::runPeakeval(argc, argv, env);
  std::cout.flush();
  return code;
}

#include <gtest/gtest.h>
TEST(Iec870, Platzhalter) {}

#include "KitTestApp.h"
TEST(Placeholder, Builds) {}

// English edition of the test module.
#include "testmodul.h"

std::unique_ptr<fw::TModul> fw::ModulErzeugen() {
    return testmodul::Erzeugen({fw::TSprache::Englisch, testmodul::StringsEnglisch()});
}

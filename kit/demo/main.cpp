// Demo of the control kit. "--screenshot <file.png>" saves a picture of the
// demo and the message boxes and ends.

#include "KitDemo.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kit::ModernImage = new kit::TModernImage(kit::demo::ThemenBild());

    const QStringList args = app.arguments();
    const int i = args.indexOf(QStringLiteral("--screenshot"));
    if (i >= 0) {
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "--screenshot needs a file name\n");
            return 2;
        }
        if (!kit::demo::Bildschirmfoto().save(args.at(i + 1))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(i + 1)));
            return 1;
        }
        return 0;
    }
    kit::demo::TKitDemo demo;
    demo.show();
    return app.exec();
}

#include "app/CVantorelApp.h"

int main(int argc, char **argv) {
    CVantorelApp app(argc, argv);
    return app.InitInstance();
}

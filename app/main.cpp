#include "TavrioApp.h"

CTavrioApp theApp;

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}

// The installer program: its one application object, made before the
// program's entry runs it.
#include "installer/app/tv2_app.h"
#include "installer/mfc/win_app.h"

namespace {

installer::CTV2AppRetail g_theApp;

}  // namespace

int main(int argc, char** argv) { return mfc::AfxWinMain(argc, argv); }

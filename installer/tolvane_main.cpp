// The installer program: its one application object, made before the
// program's entry runs it.
#include "installer/mfc/win_app.h"
#include "installer/tv2_app.h"

namespace {

installer::CTV2AppRetail g_theApp;

}  // namespace

int main(int argc, char** argv) { return mfc::AfxWinMain(argc, argv); }

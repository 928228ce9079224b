// The program in a web browser: a canvas, the page's keyboard and mouse.
#include "app/app.h"
#include "app/lessons.h"
#include "platform/platform.h"
#include "platform/web/web_backend.h"

int main() {
    platform::web::install();
    // The progress sits with the saved game, in the page's own storage.
    StartProgress(platform::userPath("PROGRESS"), true);
    VeldaroMain();
}

// The program in a web browser: a canvas, the page's keyboard and mouse.
#include "app/app.h"
#include "platform/web/web_backend.h"

int main() {
    platform::web::install();
    VeldaroMain();
}

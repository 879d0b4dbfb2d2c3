// Output HTML.
#include "WebWindows.h"

#include <QPointer>
#include <memory>

#include "web/ui/Output.h"

namespace tvk::app {

// The shared QPointer keeps one output window across clicks: a new window is made only once the
// old one has been destroyed, and until then each click shows and raises the same one.
void SetWebActions(core::ui::Main& main, AppContext& context) {
    auto open = std::make_shared<QPointer<web::Output>>();
    main.SetAction("OutputHTML", [&context, open](QWidget* parent) {
        if (open->isNull())
            *open =
                new web::Output(context.state, context.ui, context.clock, context.version, parent);
        (*open)->show();
        (*open)->raise();
        (*open)->activateWindow();
    });
}

}  // namespace tvk::app

#include "frame/HelpDialogs.h"

#include "frame/ResourceDialog.h"
#include "windowing/DialogResources.h"

void ShowHelpDialog(QWidget* owner, CommandId command)
{
    const DialogResource* resource = DialogForCommand(command);
    if (resource == nullptr)
        return;
    // Built afresh for every command and discarded when it ends; its result means nothing.
    ResourceDialog dialog(*resource, owner);
    dialog.exec();
}

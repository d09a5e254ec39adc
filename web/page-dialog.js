// What the page's dialogs are made of: a dialog named by its title bar, and the row of the
// page's own tool buttons (those the desktop's forms do not have).

// A new <dialog> of the class className, named name (data-name, as the tests find it),
// whose title bar (an <h2> with the id headingId) says caption and names it for assistive
// technology. Returns the dialog and its title bar, which the caller places.
export function titledDialog({ className, name, headingId, caption }) {
    const dialog = document.createElement("dialog");
    dialog.className = className;
    dialog.dataset.name = name;
    const heading = document.createElement("h2");
    heading.className = "title-bar";
    heading.id = headingId;
    heading.textContent = caption;
    dialog.setAttribute("aria-labelledby", heading.id);
    return { dialog, heading };
}

// A row for the page's tool buttons.
export function toolRow() {
    const row = document.createElement("div");
    row.className = "page-tools";
    return row;
}

// Appends to the row a tool button that says caption, named name (data-tool), and runs
// action when pressed; returns the button.
export function addTool(row, caption, name, action) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = caption;
    button.dataset.tool = name;
    button.addEventListener("click", action);
    row.append(button);
    return button;
}

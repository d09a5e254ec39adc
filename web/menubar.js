// The main window's menu bar as an ARIA menu bar: Alt with a caption's access key opens a
// menu, the arrows walk the bar and the menus, Enter or Space or the item's key runs an
// item, Escape closes. activate(item) receives the forms.json item that was chosen.
import { keyOfEvent, renderCaption } from "./access-key.js";

export class Menubar {
    constructor(menus, activate) {
        this.activate = activate;
        this.element = document.createElement("ul");
        this.element.className = "menubar";
        this.element.setAttribute("role", "menubar");
        this.menus = menus.map((menu, index) => this.buildMenu(menu, index));
        if (this.menus[0]) this.menus[0].button.tabIndex = 0;
        document.addEventListener("pointerdown", (event) => {
            if (!this.element.contains(event.target)) this.closeAll();
        });
    }

    buildMenu(menu, index) {
        const li = document.createElement("li");
        li.setAttribute("role", "none");
        const button = document.createElement("button");
        button.type = "button";
        button.setAttribute("role", "menuitem");
        button.setAttribute("aria-haspopup", "menu");
        button.setAttribute("aria-expanded", "false");
        button.dataset.name = menu.name;
        button.tabIndex = -1;
        const { key } = renderCaption(button, menu.caption ?? "");
        const popup = document.createElement("ul");
        popup.className = "menu";
        popup.setAttribute("role", "menu");
        popup.id = `menu-${menu.name}`;
        popup.hidden = true;
        button.setAttribute("aria-controls", popup.id);
        const entry = { menu, li, button, popup, key, items: [] };
        popup.setAttribute("aria-label", renderCaption(document.createElement("span"), menu.caption ?? "").text);
        for (const item of menu.items ?? []) popup.append(this.buildItem(entry, item));
        li.append(button, popup);
        this.element.append(li);
        button.addEventListener("click", () => (entry.popup.hidden ? this.open(entry, 0) : this.closeAll()));
        button.addEventListener("keydown", (event) => this.onBarKey(entry, index, event));
        // With a menu open, pointing at another caption opens that one, as on the desktop.
        button.addEventListener("pointerenter", (event) => {
            if (event.pointerType === "mouse" && entry.popup.hidden && this.menus.some((m) => !m.popup.hidden)) {
                this.open(entry, 0);
            }
        });
        popup.addEventListener("keydown", (event) => this.onMenuKey(entry, index, event));
        return entry;
    }

    buildItem(entry, item) {
        const li = document.createElement("li");
        if (item.separator) {
            li.setAttribute("role", "separator");
            li.dataset.name = item.name;
            return li;
        }
        li.setAttribute("role", "none");
        const button = document.createElement("button");
        button.type = "button";
        button.setAttribute("role", "menuitem");
        button.tabIndex = -1;
        button.dataset.name = item.name;
        const caption = document.createElement("span");
        caption.className = "menu-caption";
        const { key } = renderCaption(caption, item.caption ?? "");
        button.append(caption);
        if (item.shortcut) {
            const shortcut = document.createElement("span");
            shortcut.className = "menu-shortcut";
            shortcut.textContent = item.shortcut;
            button.append(shortcut);
        }
        button.addEventListener("click", () => this.choose(item));
        entry.items.push({ item, button, key });
        li.append(button);
        return li;
    }

    // Alt and an access key from anywhere on the main page.
    handleAccessKey(event) {
        if (!event.altKey || event.ctrlKey || event.metaKey) return false;
        const key = keyOfEvent(event);
        const entry = this.menus.find((m) => m.key && m.key === key);
        if (!entry) return false;
        event.preventDefault();
        this.open(entry, 0);
        return true;
    }

    open(entry, itemIndex) {
        this.closeAll(entry);
        entry.popup.hidden = false;
        entry.button.setAttribute("aria-expanded", "true");
        keepOnScreen(entry.popup);
        this.setBarFocus(entry);
        const items = entry.items;
        if (items.length === 0) return;
        const at = itemIndex < 0 ? items.length - 1 : Math.min(itemIndex, items.length - 1);
        items[at].button.focus();
    }

    closeAll(except) {
        for (const m of this.menus) {
            if (m === except) continue;
            m.popup.hidden = true;
            m.button.setAttribute("aria-expanded", "false");
        }
    }

    setBarFocus(entry) {
        for (const m of this.menus) m.button.tabIndex = m === entry ? 0 : -1;
    }

    focusBar(index) {
        const entry = this.menus[(index + this.menus.length) % this.menus.length];
        this.setBarFocus(entry);
        entry.button.focus();
        return entry;
    }

    onBarKey(entry, index, event) {
        if (event.altKey || event.ctrlKey || event.metaKey) return;
        const open = !entry.popup.hidden;
        switch (event.key) {
            case "ArrowRight":
            case "ArrowLeft": {
                const next = this.focusBar(index + (event.key === "ArrowRight" ? 1 : -1));
                if (open) this.open(next, 0);
                break;
            }
            case "Home":
                this.focusBar(0);
                break;
            case "End":
                this.focusBar(this.menus.length - 1);
                break;
            case "ArrowDown":
            case "Enter":
            case " ":
                this.open(entry, 0);
                break;
            case "ArrowUp":
                this.open(entry, -1);
                break;
            case "Escape":
                this.closeAll();
                break;
            default:
                return;
        }
        event.preventDefault();
    }

    onMenuKey(entry, index, event) {
        if (event.ctrlKey || event.metaKey) return;
        const items = entry.items.map((i) => i.button);
        const at = items.indexOf(document.activeElement);
        switch (event.key) {
            case "ArrowDown":
                items[(at + 1) % items.length].focus();
                break;
            case "ArrowUp":
                items[(at - 1 + items.length) % items.length].focus();
                break;
            case "Home":
                items[0].focus();
                break;
            case "End":
                items[items.length - 1].focus();
                break;
            case "ArrowRight":
            case "ArrowLeft":
                this.open(this.menus[(index + (event.key === "ArrowRight" ? 1 : -1) + this.menus.length) % this.menus.length], 0);
                break;
            case "Escape":
                this.closeAll();
                entry.button.focus();
                break;
            case "Tab":
                this.closeAll();
                return;
            default: {
                if (event.altKey && this.handleAccessKey(event)) return;
                const key = keyOfEvent(event);
                const hit = entry.items.find((i) => i.key && i.key === key);
                if (!hit || event.key.length !== 1) return;
                this.choose(hit.item);
            }
        }
        event.preventDefault();
    }

    choose(item) {
        this.closeAll();
        this.activate(item);
    }
}

// A menu opens below its caption, moved left as far as it needs to stay on a narrow screen.
function keepOnScreen(popup) {
    popup.style.left = "0px";
    const box = popup.getBoundingClientRect();
    const room = document.documentElement.clientWidth;
    const shift = Math.min(Math.max(box.right - room, 0), box.left);
    popup.style.left = `${-shift}px`;
}

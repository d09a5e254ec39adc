// The page's own words, for what only the browser edition does (keeping and sharing a
// calculation) and for what only a browser can refuse. The program's texts all come from
// forms.json or the core; these are not the program's and say so in both languages where a
// box shows them.
export const kWords = {
    clipboardFailed: "无法写入剪贴板。\nThe browser refused the clipboard.",

    // The main menu's one menu of its own, after the desktop's menus.
    logMenu: "记录&Log",
    historyItem: "计算历史&History",

    // Each calculator's tools below its form.
    copyLink: "复制链接",
    showQrCode: "二维码",
    linkCopied: "链接已复制。",
    linkLeftOut: "链接中有些内容未被采用：未知的计算器或编辑框、超过 1000 个字符的文本、控制字符，或整个链接超过 8 KB。\n" +
        "Parts of the link were left out: unknown calculators or edits, texts over 1,000 characters, control characters, or a link over 8 KB.",
    qrTitle: "链接的二维码",
    qrTooLong: "链接太长，无法生成二维码。\nThe link is too long for a QR code.",
    close: "关闭",

    // The history view.
    historyTitle: "计算历史",
    exportCsv: "导出 CSV",
    clear: "清除",
    copy: "复制",
    more: "显示更早的记录",
    empty: "还没有计算记录。",
    confirmClear: "清除全部计算历史？此操作无法撤销。\nClear the whole history? This cannot be undone.",
    notKept: "此浏览器不允许本页保存数据：计算历史只保留到关闭本页为止。请用“导出 CSV”保存。",
    setAside: "保存的计算历史已损坏，已将其移到一旁（浏览器存储中以 velqorn-history-damaged 开头的项），从空白重新开始。",
    trimmed: "浏览器的存储已满：最早的记录已删除。",
    message: "消息",
    before: "之前",
    after: "之后",

    // The history's columns, in the exported file.
    csvTime: "时间",
    csvCalculator: "计算器",
    csvCommand: "命令",
    csvMessage: "消息",
    edit: "编辑框",
};

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About author</source>
        <translation>关于作者</translation>
    </message>
    <message>
        <source>Tavrio. The Tavrio authors &lt;tavrio@example.org&gt;</source>
        <translation>Tavrio。Tavrio 作者 &lt;tavrio@example.org&gt;</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ClipboardImage</name>
    <message>
        <source>The image on the clipboard is %1 x %2 pixels, too large to paste.</source>
        <translation>剪贴板中的图像为 %1 x %2 像素，太大，无法粘贴。</translation>
    </message>
    <message>
        <source>The image on the clipboard could not be read.</source>
        <translation>无法读取剪贴板中的图像。</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>Open an existing image</source>
        <translation>打开现有图像</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>最近的文件(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>清除列表(&amp;C)</translation>
    </message>
    <message>
        <source>Forget the pictures opened last</source>
        <translation>忘记最近打开的图片</translation>
    </message>
    <message>
        <source>&amp;Save bitmap</source>
        <translation>另存为(&amp;S)…</translation>
    </message>
    <message>
        <source>Stores the bitmap</source>
        <translation>保存位图</translation>
    </message>
    <message>
        <source>Save bitmap</source>
        <translation>保存位图</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>打印图片</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>下一个文件(&amp;N)</translation>
    </message>
    <message>
        <source>Open the next BMP file of the picture&apos;s folder</source>
        <translation>打开图片所在文件夹中的下一个 BMP 文件</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>上一个文件(&amp;V)</translation>
    </message>
    <message>
        <source>Open the previous BMP file of the picture&apos;s folder</source>
        <translation>打开图片所在文件夹中的上一个 BMP 文件</translation>
    </message>
    <message>
        <source>Move to &amp;Trash</source>
        <translation>移到回收站(&amp;T)</translation>
    </message>
    <message>
        <source>Move the picture&apos;s file to the desktop&apos;s trash</source>
        <translation>将图片的文件移到桌面的回收站</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>撤销上一次编辑</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Redo the edit undone last</source>
        <translation>重做上一次撤销的编辑</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Put the picture, with its edits, on the clipboard</source>
        <translation>将图片连同编辑一起放到剪贴板</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Show the clipboard&apos;s picture as a new one</source>
        <translation>将剪贴板中的图片显示为新图片</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>&amp;X</translation>
    </message>
    <message>
        <source>Flips image horizontally</source>
        <translation>水平翻转图像</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>&amp;Y</translation>
    </message>
    <message>
        <source>Flips image vertically</source>
        <translation>垂直翻转图像</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>&amp;Clockwise</source>
        <translation>顺时针(&amp;C)</translation>
    </message>
    <message>
        <source>Rotates image a quarter turn clockwise</source>
        <translation>将图像顺时针旋转 90 度</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>顺时针旋转</translation>
    </message>
    <message>
        <source>C&amp;ounter-clockwise</source>
        <translation>逆时针(&amp;O)</translation>
    </message>
    <message>
        <source>Rotates image a quarter turn counter-clockwise</source>
        <translation>将图像逆时针旋转 90 度</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>逆时针旋转</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>红色(&amp;R)</translation>
    </message>
    <message>
        <source>Invert red channel in the image</source>
        <translation>反相图像的红色通道</translation>
    </message>
    <message>
        <source>Invert Red</source>
        <translation>反相红色</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>绿色(&amp;G)</translation>
    </message>
    <message>
        <source>Invert green channel in the image</source>
        <translation>反相图像的绿色通道</translation>
    </message>
    <message>
        <source>Invert Green</source>
        <translation>反相绿色</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>蓝色(&amp;B)</translation>
    </message>
    <message>
        <source>Invert blue channel in the image</source>
        <translation>反相图像的蓝色通道</translation>
    </message>
    <message>
        <source>Invert Blue</source>
        <translation>反相蓝色</translation>
    </message>
    <message>
        <source>Split...</source>
        <translation>分割…</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>显示或隐藏工具栏</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>显示或隐藏状态栏</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Show the image larger</source>
        <translation>放大显示图像</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Show the image smaller</source>
        <translation>缩小显示图像</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>Show the image at its natural size, one screen pixel per image pixel</source>
        <translation>以原始大小显示图像，一个屏幕像素对应一个图像像素</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>适应窗口(&amp;F)</translation>
    </message>
    <message>
        <source>Show the whole image in the window, never above its natural size</source>
        <translation>在窗口中显示整幅图像，不超过其原始大小</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>全屏(&amp;U)</translation>
    </message>
    <message>
        <source>Show the picture alone on the whole screen</source>
        <translation>在整个屏幕上只显示图片</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>List every command with its keys</source>
        <translation>列出所有命令及其按键</translation>
    </message>
    <message>
        <source>About Tavrio...</source>
        <translation>关于 Tavrio…</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>显示程序信息、版本号和版权</translation>
    </message>
    <message>
        <source>Scroll to the top</source>
        <translation>滚动到顶部</translation>
    </message>
    <message>
        <source>Scroll to the bottom</source>
        <translation>滚动到底部</translation>
    </message>
    <message>
        <source>Scroll to the top left corner</source>
        <translation>滚动到左上角</translation>
    </message>
    <message>
        <source>Scroll to the bottom right corner</source>
        <translation>滚动到右下角</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Split the picture into tiles written to a folder</source>
        <translation>将图片分割为图块并写入文件夹</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>属性(&amp;R)</translation>
    </message>
    <message>
        <source>Show or hide what the picture&apos;s file holds: its header, its palette</source>
        <translation>显示或隐藏图片文件的内容：文件头、调色板</translation>
    </message>
    <message>
        <source>Slideshow Inter&amp;val</source>
        <translation>幻灯片间隔(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation>缩略图(&amp;T)</translation>
    </message>
    <message>
        <source>Show or hide the strip of the folder&apos;s pictures</source>
        <translation>显示或隐藏文件夹图片的缩略图条</translation>
    </message>
    <message>
        <source>&amp;Slideshow</source>
        <translation>幻灯片放映(&amp;S)</translation>
    </message>
    <message>
        <source>Show the folder&apos;s pictures one after another on the whole screen</source>
        <translation>在全屏中依次显示文件夹中的图片</translation>
    </message>
    <message>
        <source>&amp;2 Seconds</source>
        <translation>2 秒(&amp;2)</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 2 seconds</source>
        <translation>幻灯片中每张图片显示 2 秒</translation>
    </message>
    <message>
        <source>&amp;5 Seconds</source>
        <translation>5 秒(&amp;5)</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 5 seconds</source>
        <translation>幻灯片中每张图片显示 5 秒</translation>
    </message>
    <message>
        <source>1&amp;0 Seconds</source>
        <translation>10 秒(&amp;0)</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 10 seconds</source>
        <translation>幻灯片中每张图片显示 10 秒</translation>
    </message>
    <message>
        <source>&amp;30 Seconds</source>
        <translation>30 秒(&amp;3)</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 30 seconds</source>
        <translation>幻灯片中每张图片显示 30 秒</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>在文件夹中显示(&amp;F)</translation>
    </message>
    <message>
        <source>Open the picture&apos;s folder in the file manager, the file selected</source>
        <translation>在文件管理器中打开图片所在的文件夹，并选中该文件</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <source>Scroll a page left</source>
        <translation>向左滚动一页</translation>
    </message>
    <message>
        <source>Scroll a page right</source>
        <translation>向右滚动一页</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>usage: tavrio [FILE...]
       tavrio -- FILE...
       tavrio --help | --version

Looks at a Windows BMP file and applies whole-image edits: flip left-right or top-bottom,
invert the red, green or blue channel, save as a 32-bpp BMP, split into N x N tiles.

  FILE       the BMP file to open; the window opens without one, or with a message
             when the file is not one it opens; of several, the first opens, and Next
             and Previous File walk them in the order given
  --help, -h prints this and ends
  --version  prints the version and ends

Keys: Ctrl+C and Ctrl+V copy and paste the picture, F11 shows it full screen
(Escape goes back), Ctrl+S saves BMP or, for a name ending in .png, PNG.
Delete moves the picture&apos;s file to the trash, after asking; Space and Backspace go
to the next and previous file, Ctrl+P prints. Help, Keyboard Shortcuts lists every
key.

Qt&apos;s own options (-platform, -display, -style, ...) are taken too; any other option is
a usage error (exit status 2).
Settings: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config when XDG_CONFIG_HOME is not
set); the first start copies those of Local AppWizard-Generated Applications/Tavrio.ini.
</source>
        <translation>用法：tavrio [文件…]
      tavrio -- 文件…
      tavrio --help | --version

查看 Windows BMP 文件并对整幅图像进行编辑：左右或上下翻转，反相红色、绿色或蓝色通道，
另存为 32 位 BMP，分割为 N × N 个图块。

  文件       要打开的 BMP 文件；没有文件时打开空窗口，文件无法打开时显示一条消息；
             给出多个文件时打开第一个，“下一个文件”和“上一个文件”按给出的顺序浏览它们
  --help, -h 显示此帮助并退出
  --version  显示版本并退出

按键：Ctrl+C 和 Ctrl+V 复制和粘贴图片，F11 全屏显示图片（Esc 返回），Ctrl+S 保存为
BMP，名称以 .png 结尾时保存为 PNG。Delete 在询问后将图片的文件移到回收站；空格键和
退格键转到下一个和上一个文件，Ctrl+P 打印。“帮助 → 键盘快捷键”列出所有按键。

也接受 Qt 自身的选项（-platform、-display、-style 等）；其他任何选项都是用法错误
（退出状态 2）。
设置：$XDG_CONFIG_HOME/tavrio/tavrio.conf（未设置 XDG_CONFIG_HOME 时为 ~/.config）；
首次启动时复制 Local AppWizard-Generated Applications/Tavrio.ini 中的设置。
</translation>
    </message>
    <message>
        <source>tavrio: unknown option %1
Try &apos;tavrio --help&apos; for more information.
</source>
        <translation>tavrio：未知选项 %1
请尝试执行“tavrio --help”来获取更多信息。
</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The folder of %1 could not be opened.</source>
        <translation>无法打开 %1 所在的文件夹。</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>The last action could not be completed:
%1</source>
        <translation>无法完成上一个操作：
%1</translation>
    </message>
    <message>
        <source>there is not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>an unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
</context>
<context>
    <name>ImageDocument</name>
    <message>
        <source>Flip X</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Invert Red</source>
        <translation>反相红色</translation>
    </message>
    <message>
        <source>Invert Green</source>
        <translation>反相绿色</translation>
    </message>
    <message>
        <source>Invert Blue</source>
        <translation>反相蓝色</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>顺时针旋转</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>逆时针旋转</translation>
    </message>
    <message>
        <source>%1: eigther wrong image type or compression applied.
Choose another bitmap, please.</source>
        <translation>%1：图像类型错误或使用了压缩。
请选择另一个位图。</translation>
    </message>
    <message>
        <source>%1: the bitmap could not be saved.</source>
        <translation>%1：无法保存位图。</translation>
    </message>
    <message>
        <source>%1: the bitmap could not be saved (%2).</source>
        <translation>%1：无法保存位图（%2）。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>已压缩</translation>
    </message>
    <message>
        <source>Not compressed</source>
        <translation>未压缩</translation>
    </message>
    <message>
        <source>Flipped</source>
        <translation>已翻转</translation>
    </message>
    <message>
        <source>Not flipped</source>
        <translation>未翻转</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>索引色</translation>
    </message>
    <message>
        <source>Not Indexed</source>
        <translation>非索引色</translation>
    </message>
    <message>
        <source>too large for a BMP file</source>
        <translation>对 BMP 文件来说太大</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Malformed colour profile</source>
        <translation>颜色配置文件格式错误</translation>
    </message>
    <message>
        <source>Linked colour profile ignored</source>
        <translation>已忽略链接的颜色配置文件</translation>
    </message>
    <message>
        <source>its colours do not fit the format</source>
        <translation>其颜色超出该格式的容量</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>不完整</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>To open a bitmap use either [Ctrl+O] or [File-&gt;Open]</source>
        <translation>要打开位图，请按 [Ctrl+O] 或选择 [文件-&gt;打开]</translation>
    </message>
</context>
<context>
    <name>InspectorDock</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>位</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>文件头</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Entry %1, %2, is on the clipboard.</source>
        <translation>条目 %1（%2）已复制到剪贴板。</translation>
    </message>
    <message>
        <source>Colours in use</source>
        <translation>使用的颜色</translation>
    </message>
    <message>
        <source>not counted: too little memory</source>
        <translation>未统计：内存不足</translation>
    </message>
    <message>
        <source>No picture is open.</source>
        <translation>没有打开的图片。</translation>
    </message>
    <message>
        <source>The picture was pasted: no file holds it.</source>
        <translation>图片是粘贴的：没有文件保存它。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1（%2 字节）</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>This file has no palette.</source>
        <translation>此文件没有调色板。</translation>
    </message>
    <message>
        <source>%1 entries; a click puts one&apos;s value on the clipboard.</source>
        <translation>共 %1 个条目；单击可将其值复制到剪贴板。</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>counting...</source>
        <translation>正在统计…</translation>
    </message>
    <message>
        <source>Edits</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Its headers are not read: %1</source>
        <translation>未读取其文件头：%1</translation>
    </message>
</context>
<context>
    <name>KeyLockPanes</name>
    <message>
        <source>CAP</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>滚动</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toggle ToolBar</source>
        <translation>显示/隐藏工具栏</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>with transparency</source>
        <translation>带透明度</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销 %1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做 %1(&amp;R)</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent files.</source>
        <translation>%1 已不存在；已将其从最近的文件中移除。</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>要保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>要将 %1 移到回收站吗？</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash; it stays where it is.</source>
        <translation>无法将 %1 移到回收站；它仍留在原处。</translation>
    </message>
    <message>
        <source>%1 has gone from its folder; nothing was moved to the trash.</source>
        <translation>%1 已不在其文件夹中；没有任何文件被移到回收站。</translation>
    </message>
    <message>
        <source>%1 could not be printed.</source>
        <translation>无法打印 %1。</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>已粘贴</translation>
    </message>
    <message>
        <source>%1 has gone from its folder; the picture is still shown.</source>
        <translation>%1 已从其文件夹中消失；图片仍在显示。</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program; the edited picture is still shown.</source>
        <translation>%1 已在磁盘上被其他程序更改；仍显示编辑过的图片。</translation>
    </message>
    <message>
        <source>%1 was changed on disk and cannot be read now; the picture is still shown.</source>
        <translation>%1 已在磁盘上更改，目前无法读取；图片仍在显示。</translation>
    </message>
    <message numerus="yes">
        <source>rows missing: showing %1 of %n rows</source>
        <translation>
            <numerusform>缺少行：显示 %n 行中的 %1 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PixelPane</name>
    <message>
        <source>x %1, y %2: %3</source>
        <translation>x %1，y %2：%3</translation>
    </message>
    <message>
        <source>%1, index %2</source>
        <translation>%1，索引 %2</translation>
    </message>
    <message>
        <source>%1, alpha %2</source>
        <translation>%1，Alpha %2</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SaveCommand</name>
    <message>
        <source>Bitmap Files</source>
        <translation>位图文件</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>%1: %2 cannot be written; Tavrio writes BMP, and PNG for a name ending in .png</source>
        <translation>%1：无法写入 %2；Tavrio 写入 BMP，名称以 .png 结尾时写入 PNG</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it anyway?</source>
        <translation>%1 在打开后已被其他程序更改。仍要替换它吗？</translation>
    </message>
    <message>
        <source>The picture has %1 colours; %2 holds %3. Reduce them?</source>
        <translation>图片有 %1 种颜色；%2 最多容纳 %3 种。要减少颜色吗？</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>减少</translation>
    </message>
    <message>
        <source>The picture has transparency; %1 has none, so it will be dropped.</source>
        <translation>图片含有透明度；%1 不支持透明，透明度将被丢弃。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 位</translation>
    </message>
    <message>
        <source>a 32-bit BMP</source>
        <translation>32 位 BMP</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24 位</translation>
    </message>
    <message>
        <source>a 24-bit BMP</source>
        <translation>24 位 BMP</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 位</translation>
    </message>
    <message>
        <source>a 16-bit BMP</source>
        <translation>16 位 BMP</translation>
    </message>
    <message>
        <source>16-bit 5-6-5</source>
        <translation>16 位 5-6-5</translation>
    </message>
    <message>
        <source>a 16-bit 5-6-5 BMP</source>
        <translation>16 位 5-6-5 BMP</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>an 8-bit BMP</source>
        <translation>8 位 BMP</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 色</translation>
    </message>
    <message>
        <source>8-bit run-length</source>
        <translation>8 位 RLE 压缩</translation>
    </message>
    <message>
        <source>an 8-bit run-length BMP</source>
        <translation>8 位 RLE 压缩 BMP</translation>
    </message>
    <message>
        <source>4-bit</source>
        <translation>4 位</translation>
    </message>
    <message>
        <source>a 4-bit BMP</source>
        <translation>4 位 BMP</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 色</translation>
    </message>
    <message>
        <source>4-bit run-length</source>
        <translation>4 位 RLE 压缩</translation>
    </message>
    <message>
        <source>a 4-bit run-length BMP</source>
        <translation>4 位 RLE 压缩 BMP</translation>
    </message>
    <message>
        <source>1-bit</source>
        <translation>1 位</translation>
    </message>
    <message>
        <source>a 1-bit BMP</source>
        <translation>1 位 BMP</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 色</translation>
    </message>
    <message>
        <source>BMP image, %1</source>
        <translation>BMP 图像，%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>BMP image, as the file was (%1)</source>
        <translation>BMP 图像，与原文件相同（%1）</translation>
    </message>
    <message>
        <source>BMP image, as the file was (nearest: %1)</source>
        <translation>BMP 图像，与原文件相同（最接近：%1）</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The picture is %1 x %2 pixels: only a picture at least 2 pixels wide and high can be split.</source>
        <translation>图片为 %1 × %2 像素：只有宽和高都至少为 2 像素的图片才能分割。</translation>
    </message>
    <message>
        <source>Writing the tiles</source>
        <translation>正在写入图块</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>，%1 个失败</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tiles written</source>
        <translation>
            <numerusform>已写入 %1 / %n 个图块</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tiles could not be written to %2.</source>
        <translation>
            <numerusform>%n 个图块中有 %1 个无法写入 %2。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Split picture into several ones</source>
        <translation>将图片分割为多张</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <source>Side N:</source>
        <translation>边数 N：</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>位置：</translation>
    </message>
</context>
<context>
    <name>Tavrio</name>
    <message>
        <source>Tavrio</source>
        <translation>Tavrio</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Thumbnails</source>
        <translation>缩略图</translation>
    </message>
</context>
<context>
    <name>ZoomBox</name>
    <message>
        <source>Zoom: type a percentage, 1 for 100 % or F to fit the window</source>
        <translation>缩放：输入百分比，1 表示 100 %，F 表示适应窗口</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>适应窗口</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BrokenPage</name>
    <message>
        <source>The category page &quot;%1&quot; could not be loaded, so the categories cannot be shown. Reinstall Quillmere, or put its page back beside it.</source>
        <translation>無法載入類別頁面「%1」，因此無法顯示類別。請重新安裝 Quillmere，或將它的頁面放回程式旁。</translation>
    </message>
    <message>
        <source>The category page &quot;%1&quot; has no body, so the categories cannot be shown.</source>
        <translation>類別頁面「%1」沒有內容 (body)，因此無法顯示類別。</translation>
    </message>
    <message>
        <source>The category page &quot;%1&quot; has no element with the id &quot;%2&quot;, which marks the category shown. The categories are shown without that mark.</source>
        <translation>類別頁面「%1」沒有 id 為「%2」的元素，它用來標示目前顯示的類別。類別會顯示，但不會標示目前的類別。</translation>
    </message>
    <message>
        <source>The category page &quot;%1&quot; has no element with the id &quot;%2&quot;, so the categories cannot be shown.</source>
        <translation>類別頁面「%1」沒有 id 為「%2」的元素，因此無法顯示類別。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The template folder &quot;%1&quot; does not exist.</source>
        <translation>範本資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder, so it holds no templates.</source>
        <translation>「%1」不是資料夾，因此沒有範本。</translation>
    </message>
    <message>
        <source>Browse a collection of office document templates and open them.
Without FOLDER the collection named by QUILLMERE_TEMPLATES is shown, and without that the one installed with the program.</source>
        <translation>瀏覽一組 Office 文件範本並開啟它們。
未指定「資料夾」時，顯示 QUILLMERE_TEMPLATES 所指定的範本集；兩者皆無時，顯示隨程式安裝的範本集。</translation>
    </message>
    <message>
        <source>The template collection: a folder with one folder per application (Word, Excel, PowerPoint, Access, The Web) and in each one folder per category.</source>
        <translation>範本集：一個資料夾，內含每個應用程式各一個資料夾（Word、Excel、PowerPoint、Access、The Web），每個應用程式資料夾內再依類別各有一個資料夾。</translation>
    </message>
    <message>
        <source>[FOLDER]</source>
        <translation>[資料夾]</translation>
    </message>
    <message>
        <source>Give one template folder at most; %1 were given.</source>
        <translation>最多只能指定一個範本資料夾；目前指定了 %1 個。</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>資料夾</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Templates</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>類別</translation>
    </message>
</context>
<context>
    <name>QtListView</name>
    <message>
        <source>This category has no templates.</source>
        <translation>這個類別目前沒有範本</translation>
    </message>
</context>
<context>
    <name>QtShell</name>
    <message>
        <source>it could not be read.</source>
        <translation>無法讀取這個檔案。</translation>
    </message>
    <message>
        <source>it is far larger than an Internet shortcut can be.</source>
        <translation>檔案遠大於網際網路捷徑應有的大小。</translation>
    </message>
    <message>
        <source>it holds no web address.</source>
        <translation>其中沒有網址。</translation>
    </message>
    <message>
        <source>its address is not a web address (http or https), and only web addresses are opened.</source>
        <translation>其中的位址不是網址（http 或 https），只會開啟網址。</translation>
    </message>
    <message>
        <source>an office suite that opens OpenDocument files, such as LibreOffice</source>
        <translation>可開啟 OpenDocument 檔案的辦公室套裝軟體，例如 LibreOffice</translation>
    </message>
    <message>
        <source>an office suite that opens Microsoft Office files, such as LibreOffice</source>
        <translation>可開啟 Microsoft Office 檔案的辦公室套裝軟體，例如 LibreOffice</translation>
    </message>
    <message>
        <source>an application that opens this kind of file</source>
        <translation>可開啟這種檔案的應用程式</translation>
    </message>
    <message>
        <source>The Internet shortcut “%1” was not opened: %2</source>
        <translation>未開啟網際網路捷徑「%1」：%2</translation>
    </message>
    <message>
        <source>a web address, %1</source>
        <translation>網址，%1</translation>
    </message>
    <message>
        <source>a web browser</source>
        <translation>網頁瀏覽器</translation>
    </message>
    <message>
        <source>“%1” (%2) could not be opened: no application on this computer opens it.

Install %3, then try again.</source>
        <translation>無法開啟「%1」（%2）：這台電腦上沒有可開啟它的應用程式。

請安裝%3，然後再試一次。</translation>
    </message>
    <message>
        <source>“%1” could not be opened: it is no longer there.</source>
        <translation>無法開啟「%1」：檔案已不存在。</translation>
    </message>
    <message>
        <source>“%1” could not be opened: the desktop&apos;s opener (xdg-open) is missing.

Install the xdg-utils package, then try again.</source>
        <translation>無法開啟「%1」：找不到桌面的開啟程式 (xdg-open)。

請安裝 xdg-utils 套件，然後再試一次。</translation>
    </message>
    <message>
        <source>its web address is longer than the %1 characters a browser opens.</source>
        <translation>它的網址超過瀏覽器可開啟的 %1 個字元。</translation>
    </message>
</context>
<context>
    <name>QtTabStrip</name>
    <message>
        <source>Applications</source>
        <translation>應用程式</translation>
    </message>
</context>
<context>
    <name>RootSandbox</name>
    <message>
        <source>Quillmere cannot start as root: its category page runs in a browser whose sandbox does not work for the root user.

Start Quillmere as an ordinary user. If you must run it as root, and you trust the template collection and its page, start it with QTWEBENGINE_DISABLE_SANDBOX=1 set in its environment, which turns the browser&apos;s sandbox off for that run.</source>
        <translation>Quillmere 無法以 root 身分啟動：它的類別頁面在瀏覽器中執行，而瀏覽器的沙箱無法在 root 使用者下運作。

請以一般使用者身分啟動 Quillmere。如果必須以 root 執行，且您信任範本集及其頁面，請在環境中設定 QTWEBENGINE_DISABLE_SANDBOX=1 再啟動，這會在該次執行中關閉瀏覽器的沙箱。</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Overflow</source>
        <translation>溢位</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>陣列索引超出範圍</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>內部錯誤</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>找不到路徑</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>沒有設定物件變數或 With 區塊變數</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>圖片無效</translation>
    </message>
    <message>
        <source>Element not found</source>
        <translation>找不到元素</translation>
    </message>
    <message>
        <source>Key is not unique in collection</source>
        <translation>集合中的索引鍵不是唯一的</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found.</source>
        <translation>找不到檔案「%1」。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a picture that can be shown.</source>
        <translation>檔案「%1」不是可以顯示的圖片。</translation>
    </message>
    <message>
        <source>The category page could not be loaded.</source>
        <translation>無法載入類別頁面。</translation>
    </message>
    <message>
        <source>The category page has no body.</source>
        <translation>類別頁面沒有內容 (body)。</translation>
    </message>
    <message>
        <source>The category page has no element with the id &quot;%1&quot;.</source>
        <translation>類別頁面沒有 id 為「%1」的元素。</translation>
    </message>
    <message>
        <source>Something went wrong inside Quillmere (%1). Please tell its developers.</source>
        <translation>Quillmere 內部發生錯誤 (%1)。請告知開發人員。</translation>
    </message>
    <message>
        <source>It concerns &quot;%1&quot;.</source>
        <translation>相關項目：「%1」。</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>執行階段錯誤 &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist or cannot be read. Check that the template collection is there and complete, or start Quillmere with the folder of your collection.</source>
        <translation>資料夾「%1」不存在或無法讀取。請確認範本集放在該處且完整，或以您的範本集資料夾啟動 Quillmere。</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>自動化錯誤</translation>
    </message>
    <message>
        <source>The category page refused a change: %1</source>
        <translation>類別頁面拒絕了一項變更：%1</translation>
    </message>
</context>
</TS>

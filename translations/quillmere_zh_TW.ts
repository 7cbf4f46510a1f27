<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BrokenPage</name>
    <message>
        <source>The category page &quot;%1&quot; could not be loaded, so the categories cannot be shown. Reinstall Quillmere, or put its page back beside it.</source>
        <translation>無法載入類別頁面「%1」，所以無法顯示類別。請重新安裝 Quillmere，或把類別頁面放回程式所在的資料夾。</translation>
    </message>
    <message>
        <source>The category page &quot;%1&quot; has no body, so the categories cannot be shown.</source>
        <translation>類別頁面「%1」缺少 body 元素，無法顯示類別。</translation>
    </message>
    <message>
        <source>The category page &quot;%1&quot; has no element with the id &quot;%2&quot;, which marks the category shown. The categories are shown without that mark.</source>
        <translation>類別頁面「%1」缺少 id 為「%2」的元素（用來標示目前顯示的類別）。類別仍會顯示，只是不會標示目前所選的類別。</translation>
    </message>
    <message>
        <source>The category page &quot;%1&quot; has no element with the id &quot;%2&quot;, so the categories cannot be shown.</source>
        <translation>類別頁面「%1」缺少 id 為「%2」的元素，無法顯示類別。</translation>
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
        <translation>「%1」不是資料夾，無法從中讀取範本。</translation>
    </message>
    <message>
        <source>Browse a collection of office document templates and open them.
Without FOLDER the collection named by QUILLMERE_TEMPLATES is shown, and without that the one installed with the program.</source>
        <translation>瀏覽並開啟辦公文件範本。
未指定資料夾時，顯示 QUILLMERE_TEMPLATES 指定的範本集；兩者都沒有時，顯示隨程式安裝的範本集。</translation>
    </message>
    <message>
        <source>The template collection: a folder with one folder per application (Word, Excel, PowerPoint, Access, The Web) and in each one folder per category.</source>
        <translation>範本集所在的資料夾：每個應用程式（Word、Excel、PowerPoint、Access、The Web）各有一個子資料夾，子資料夾裡每個類別再各有一個資料夾。</translation>
    </message>
    <message>
        <source>[FOLDER]</source>
        <translation>[資料夾]</translation>
    </message>
    <message>
        <source>Give one template folder at most; %1 were given.</source>
        <translation>最多只能指定一個範本資料夾，但指定了 %1 個。</translation>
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
    <name>QtFindBar</name>
    <message>
        <source>Find templates</source>
        <translation>尋找範本</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>關閉尋找列</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n 個結果</numerusform>
        </translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>搜尋結果</translation>
    </message>
</context>
<context>
    <name>QtListView</name>
    <message>
        <source>This category has no templates.</source>
        <translation>這個類別目前沒有範本。</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>正在讀取…</translation>
    </message>
    <message>
        <source>No template&apos;s name contains “%1”.</source>
        <translation>找不到名稱含有「%1」的範本。</translation>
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
        <translation>檔案太大，不可能是網際網路捷徑。</translation>
    </message>
    <message>
        <source>it holds no web address.</source>
        <translation>捷徑裡沒有網址。</translation>
    </message>
    <message>
        <source>its address is not a web address (http or https), and only web addresses are opened.</source>
        <translation>捷徑的位址不是網址（http 或 https），本程式只開啟網址。</translation>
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
        <translation>無法開啟網際網路捷徑「%1」：%2</translation>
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
        <translation>無法開啟「%1」（%2）：這台電腦沒有能開啟這種檔案的應用程式。

請先安裝%3，再試一次。</translation>
    </message>
    <message>
        <source>“%1” could not be opened: it is no longer there.</source>
        <translation>無法開啟「%1」：檔案已不存在。</translation>
    </message>
    <message>
        <source>“%1” could not be opened: the desktop&apos;s opener (xdg-open) is missing.

Install the xdg-utils package, then try again.</source>
        <translation>無法開啟「%1」：系統缺少用來開啟檔案的 xdg-open 指令。

請先安裝 xdg-utils 套件，再試一次。</translation>
    </message>
    <message>
        <source>its web address is longer than the %1 characters a browser opens.</source>
        <translation>網址長度超過瀏覽器能開啟的上限（%1 個字元）。</translation>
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
        <translation>Quillmere 無法以 root 身分啟動：類別頁面是在內嵌的瀏覽器中執行，而瀏覽器的沙箱在 root 身分下無法運作。

請改用一般使用者身分啟動 Quillmere。如果一定要以 root 執行，而且您信任這個範本集和它的類別頁面，請先設定環境變數 QTWEBENGINE_DISABLE_SANDBOX=1 再啟動；這樣只會在該次執行時關閉瀏覽器的沙箱。</translation>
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
        <translation>無效的圖片</translation>
    </message>
    <message>
        <source>Element not found</source>
        <translation>找不到元素</translation>
    </message>
    <message>
        <source>Key is not unique in collection</source>
        <translation>集合中已有相同的索引鍵</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not found.</source>
        <translation>找不到檔案「%1」。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a picture that can be shown.</source>
        <translation>檔案「%1」不是能顯示的圖片。</translation>
    </message>
    <message>
        <source>The category page could not be loaded.</source>
        <translation>無法載入類別頁面。</translation>
    </message>
    <message>
        <source>The category page has no body.</source>
        <translation>類別頁面缺少 body 元素。</translation>
    </message>
    <message>
        <source>The category page has no element with the id &quot;%1&quot;.</source>
        <translation>類別頁面缺少 id 為「%1」的元素。</translation>
    </message>
    <message>
        <source>Something went wrong inside Quillmere (%1). Please tell its developers.</source>
        <translation>Quillmere 內部發生錯誤（%1），請回報給開發人員。</translation>
    </message>
    <message>
        <source>It concerns &quot;%1&quot;.</source>
        <translation>相關項目：「%1」</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>執行階段錯誤 &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist or cannot be read. Check that the template collection is there and complete, or start Quillmere with the folder of your collection.</source>
        <translation>資料夾「%1」不存在或無法讀取。請確認範本集確實在這個位置而且完整，或在啟動 Quillmere 時指定您的範本集資料夾。</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>自動化錯誤</translation>
    </message>
    <message>
        <source>The category page refused a change: %1</source>
        <translation>類別頁面不接受這項變更：%1</translation>
    </message>
</context>
</TS>
